// The offline copy (the service worker) and the offer of a new build.

import { element } from './dom.js';

// The offline copy is made once the start screen has been answered (or has stood for a few seconds),
// so that its downloads never hold up the first screen or its first tap. The tab's icon comes then
// too: drawing it takes the page's thread for several milliseconds.
export function keepOffline() {
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('./sw.js').then(offerUpdates, () => {});
  }
  const icon =
    document.head.querySelector('link[rel="icon"]') || document.head.appendChild(document.createElement('link'));
  icon.rel = 'icon';
  icon.type = 'image/svg+xml';
  icon.href = 'icon.svg';
}

// A new build of the game waits while this page is open, and this page goes on with the files of its
// own build. Once the new one is ready the page says so, once, in a small bar of its own (outside
// the game's screens); 重新载入 lets the new build take over and opens it. The browser looks for a
// new build when a page is opened; a page kept open looks when it is shown again, and every hour.
export function offerUpdates(registration) {
  if (!registration) return; // a browser that keeps service workers out (the tests' default)
  const sw = navigator.serviceWorker;
  let offered = false;
  const offer = () => {
    const waiting = registration.waiting;
    if (offered || !waiting || !sw.controller) return;
    offered = true;
    const bar = element('div', 'update-bar');
    const text = element('p', 'update-text');
    text.setAttribute('role', 'status');
    const button = element('button', 'btn');
    button.type = 'button';
    button.textContent = '重新载入';
    button.addEventListener('click', () => {
      button.disabled = true;
      const reload = () => location.reload();
      // Another page may have let the new build in already: then this one only reloads.
      if (waiting.state === 'activated' || waiting.state === 'redundant') return reload();
      sw.addEventListener('controllerchange', reload, { once: true });
      waiting.addEventListener('statechange', () => waiting.state === 'activated' && reload());
      waiting.postMessage('take-over');
    });
    bar.append(text, button);
    document.getElementById('frame').append(bar);
    text.textContent = '新版本已准备好。'; // after the bar is in, so that it is read out
  };
  offer();
  registration.addEventListener('updatefound', () => {
    const worker = registration.installing;
    if (worker) worker.addEventListener('statechange', offer);
  });
  const look = () => registration.update().catch(() => {});
  document.addEventListener('visibilitychange', () => document.visibilityState === 'visible' && look());
  setInterval(look, 3600 * 1000);
}
