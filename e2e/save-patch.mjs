// Rewrites a fresh game's money in its slot file inside the page's IndexedDB, for browser tests and
// benchmarks that need a household with means: the player's copper and silver (two 64-bit values,
// the fresh game's 2000 copper and no silver, followed by no gold and 1200 catties of grain) and its
// grain. The page must be on the game's site but not running the game, so nothing writes the file back.
export async function rewriteMoney(page, key, { copper = 2000, silver = 0, grain = 1200 }) {
  await page.evaluate(
    async ({ key, copper, silver, grain }) => {
      const ask = (r) => new Promise((ok, fail) => ((r.onsuccess = () => ok(r.result)), (r.onerror = () => fail(r.error))));
      const db = await ask(indexedDB.open('/jn-data'));
      const entry = await ask(db.transaction('FILE_DATA').objectStore('FILE_DATA').get(key));
      if (!entry) throw new Error(`no save at ${key}`);
      // The game's file system hands its files over as signed bytes; read them unsigned.
      const bytes = new Uint8Array(entry.contents.buffer, entry.contents.byteOffset, entry.contents.byteLength);
      const le64 = (n) => Array.from({ length: 8 }, (_, i) => Number((BigInt(n) >> BigInt(8 * i)) & 0xffn));
      const pattern = [...le64(2000), ...le64(0), ...le64(0), ...le64(1200)];
      const found = [];
      for (let i = 0; i + pattern.length <= bytes.length; ++i) {
        if (pattern.every((b, k) => bytes[i + k] === b)) found.push(i);
      }
      if (found.length !== 1) throw new Error(`the player's money found ${found.length} times in ${key}`);
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      view.setBigInt64(found[0], BigInt(copper), true);
      view.setBigInt64(found[0] + 8, BigInt(silver), true);
      view.setBigInt64(found[0] + 24, BigInt(grain), true);
      // The timestamp stays, so the game's own copy never counts as newer than this one.
      await ask(db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(entry, key));
      db.close();
    },
    { key, copper, silver, grain },
  );
}
