// Rewrites a fresh game's player record in its slot file inside the page's IndexedDB, for browser
// tests and benchmarks that need a household with means or a character already in office. The record
// is found by the fresh game's money (two 64-bit values, 2000 copper and no silver, followed by no gold
// and 1200 catties of grain); the fields around it stand at fixed distances, as the record writes its
// members one after the other: identity and post just before the copper, the performance points 91
// bytes after it. Copper, silver and grain are rewritten as given (or left as a fresh game has them);
// a post also makes the character an official (identity 1), as taking office does. The page must be on
// the game's site but not running the game, so nothing writes the file back.
export async function rewritePlayer(page, key, { copper = 2000, silver = 0, grain = 1200, post, merit }) {
  await page.evaluate(
    async ({ key, copper, silver, grain, post, merit }) => {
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
      const at = found[0];
      const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
      view.setBigInt64(at, BigInt(copper), true);
      view.setBigInt64(at + 8, BigInt(silver), true);
      view.setBigInt64(at + 24, BigInt(grain), true);
      if (post !== undefined) {
        // A fresh character is a commoner without a post; anything else means the layout moved.
        if (view.getInt32(at - 12, true) !== 0 || view.getInt32(at - 8, true) !== 0)
          throw new Error(`the player's identity and post are not where they were expected in ${key}`);
        view.setInt32(at - 12, 1, true);
        view.setInt32(at - 8, post, true);
      }
      if (merit !== undefined) {
        if (view.getInt32(at + 91, true) !== 0)
          throw new Error(`the player's performance points are not where they were expected in ${key}`);
        view.setInt32(at + 91, merit, true);
      }
      // The timestamp stays, so the game's own copy never counts as newer than this one.
      await ask(db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(entry, key));
      db.close();
    },
    { key, copper, silver, grain, post, merit },
  );
}
