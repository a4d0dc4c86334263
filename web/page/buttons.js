// What a screen's buttons are to the page: its way back (styled and taken by Escape) and its main action.

// A screen's way back (its own toggle, or a 关闭…显示) and, on a sheet, its main action: the first
// button shown, when it acts rather than going back or opening another screen. A sheet that leads
// with a way to another screen is a menu and has none (nor does a lesser action further down,
// such as settings' 返回开始界面, become one).
export function markButtons(screen) {
  const own = '控制' + screen.name + '显示';
  const buttons = [];
  for (const el of screen.box.children) {
    const r = el.__node;
    if (!r) continue;
    if (r.kind === 'button') buttons.push(r);
    else if (r.kind === 'panel' && !r.role && !el.hidden) {
      for (const c of el.children) if (c.__node && c.__node.kind === 'button') buttons.push(c.__node);
    }
  }
  let main = null;
  let first = true;
  for (const b of buttons) {
    const back = b.name === own || /^关闭.+显示$/.test(b.name);
    b.el.classList.toggle('back', back);
    if (b.outer.hidden || !first) continue;
    first = false;
    if (screen.role === 'sheet' && !back && !b.name.startsWith('控制')) main = b;
  }
  for (const b of buttons) b.el.classList.toggle('main', b === main);
}
