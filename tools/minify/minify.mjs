// Writes the shipped copy of one of the page's own files, shrunk, from its readable source: the
// sources in web/ stay as they are written, comments and all, and the site gets the small copy.
//   node minify.mjs script|module|bundle|style|page SOURCE OUT [plain]
// script: a classic script (early.js, sw.js); bundle: an ES module and the modules it imports
// (renderer.js and web/page/), made one classic script by esbuild and then shrunk as a script, or only
// bundled with `plain`; module: an ES module (chronicle.js), whose top-level
// names are its own; style: a stylesheet; page: index.html (it has no inline script, so that the
// site runs under a strict Content-Security-Policy; one added by mistake is still minified and checked).
// A script or stylesheet gets a source map beside it (OUT.map) holding the readable source, so the
// browser's tools show the file as written; the page loads a map only when those tools are open, and
// the offline copy never holds one. Whatever the minifier cannot read or would have to drop fails
// the build rather than ship a page that behaves differently.
import CleanCSS from 'clean-css';
import { minify as minifyHtml } from 'html-minifier-terser';
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { minify as minifyJs } from 'terser';
import { build } from 'esbuild';

const [kind, source, out, plain] = process.argv.slice(2);
if (!['script', 'module', 'bundle', 'style', 'page'].includes(kind) || !source || !out) {
  console.error('usage: node minify.mjs script|module|bundle|style|page SOURCE OUT [plain]');
  process.exit(2);
}
let code = readFileSync(source, 'utf8');
// The map names the readable file by its place in the tree it was built from.
const sourceName = path.relative(process.cwd(), source).split(path.sep).join('/');
const mapName = path.basename(out) + '.map';

// Property names are never renamed: the page meets the game's UI model, the DOM and IndexedDB by
// them. Only local names are, and global ones (createGame, self.jnEarly) stay as they are.
const scriptOptions = (module) => ({ module, compress: { passes: 2 }, mangle: true, format: { comments: false } });

// A first line such as '//# allFunctionsCalledOnLoad' is a hint to the browser and only counts as the
// file's first line, so it is put back there.
function firstLineHint(text) {
  const line = /^\/\/# [^\n]*\n/.exec(text);
  return line ? line[0].trimEnd() : '';
}

// The modules as one classic script (an IIFE: nothing of theirs becomes a global), with a map back to
// each module's source; the entry's first-line hint is kept first.
async function bundle() {
  const hint = firstLineHint(code);
  const result = await build({
    entryPoints: [source],
    bundle: true,
    format: 'iife',
    // Loaded only when first needed, as a module of its own: the family tree and the chart.
    external: ['./chronicle.js'],
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'none',
    sourcemap: 'external',
    sourcesContent: true,
    outfile: out,
    write: false,
    logLevel: 'silent',
  });
  const js = result.outputFiles.find((f) => f.path.endsWith('.js')).text.replace(/\/\/# sourceMappingURL=.*\n?$/, '');
  const map = result.outputFiles.find((f) => f.path.endsWith('.map')).text;
  return { code: (hint ? hint + '\n' : '') + js, map };
}

async function script(module, input) {
  const hint = firstLineHint(code);
  const options = scriptOptions(module);
  if (hint) options.format.preamble = hint;
  options.sourceMap = { filename: path.basename(out), url: mapName, includeSources: true };
  if (input) options.sourceMap.content = input;
  const result = await minifyJs({ [sourceName]: code }, options);
  if (hint && !result.code.startsWith(hint + '\n')) throw new Error(`${source}: its first line ${hint} was not kept`);
  return { text: result.code, map: result.map };
}

function style() {
  const result = new CleanCSS({ level: 1, sourceMap: true, sourceMapInlineSources: true }).minify({
    [sourceName]: { styles: code },
  });
  // clean-css warns where it drops what it cannot read: the shipped copy would then differ.
  const problems = [...result.errors, ...result.warnings];
  if (problems.length) throw new Error(`${source}: ${problems.join('; ')}`);
  const map = JSON.parse(result.sourceMap.toString());
  map.file = path.basename(out);
  return { text: `${result.styles}\n/*# sourceMappingURL=${mapName} */\n`, map: JSON.stringify(map) };
}

async function page() {
  const text = await minifyHtml(code, {
    collapseWhitespace: true,
    collapseBooleanAttributes: true,
    removeComments: true,
    // An inline script as a classic script; a fault in it fails here (the minifier's own
    // handling would log it and ship the script unshrunk).
    minifyJS: async (js) => (await minifyJs(js, scriptOptions(false))).code.replace(/;$/, ''),
  });
  return { text: text + '\n' };
}

let written;
if (kind === 'bundle') {
  const b = await bundle();
  code = b.code;
  written = plain ? { text: b.code + `//# sourceMappingURL=${mapName}\n`, map: b.map } : await script(false, b.map);
} else {
  written = await (kind === 'style' ? style() : kind === 'page' ? page() : script(kind === 'module'));
}
// Written whole or not at all, so an interrupted build never leaves half a file in the site.
const put = (file, text) => {
  writeFileSync(file + '.tmp', text);
  renameSync(file + '.tmp', file);
};
if (written.map) put(out + '.map', written.map);
put(out, written.text);
