// For the node:test files here: just enough of a document for the page's text to be written into,
// elements with children ({ data } for a text node).
export function fakeDocument() {
  const doc = {
    createElement(tag) {
      return {
        tag,
        ownerDocument: doc,
        children: [],
        className: '',
        style: {},
        append(...xs) {
          this.children.push(...xs.map((x) => (typeof x === 'string' ? { data: x } : x)));
        },
        replaceChildren() {
          this.children = [];
        },
        get firstChild() {
          return this.children[0] ?? null;
        },
        get lastChild() {
          return this.children[this.children.length - 1] ?? null;
        },
      };
    },
    createTextNode(data) {
      return { data };
    },
  };
  return doc;
}
