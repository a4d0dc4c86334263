// The guide's long texts are files of the site, not part of the module, one per page of the guide:
// each fetched once, in idle time after the first tap or when the game first asks for it, and kept
// for every game of this page. A failed fetch is forgotten, so the next ask tries again. Gives the
// bytes once they are here.
export const guideFiles = ['guide.txt', 'guide-more.txt'];
const guide = []; // per page: the bytes, or the fetch on its way

export function loadGuide(page = 0) {
  const file = guideFiles[page];
  if (!file) return null;
  if (!guide[page]) {
    guide[page] = fetch(file, { credentials: 'same-origin' })
      .then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(file + ': ' + r.status))))
      .then(
        (bytes) => (guide[page] = new Uint8Array(bytes)),
        (e) => {
          guide[page] = null;
          throw e;
        },
      );
  }
  return guide[page];
}
