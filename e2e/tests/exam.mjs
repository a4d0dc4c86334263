// The examination as a player who knows every answer sits it.
import { expect, node } from './fixtures.mjs';

// The right letter for each question of the bank, by the question's own words.
export const answers = {
  '儒家五常为“仁”、“义、“礼”、？、“信”': 'B',
  '东汉末年，刘备称帝，国号为？': 'B',
  '儒家学派的创始人是？': 'D',
  '墨家学派的创始人是？': 'A',
  '法家思想的集大成者是？': 'B',
  '战国末期，统一六国的是？': 'A',
  '明朝一共经历了多少代皇帝？': 'C',
  '科举制度始于哪个朝代？': 'D',
  '六部制度始于哪个朝代？': 'C',
  '九品中正制的倡导者是？': 'A',
  '西汉开国皇帝是？': 'A',
  '明朝开国皇帝是？': 'D',
  '东汉末年，魏国第一位皇帝是？': 'C',
  '三国时期，蜀汉铸造的货币是？': 'D',
  '哪位皇帝设立了军机处？': 'B',
  '唐太宗是哪位皇帝？': 'A',
  '宋太祖是哪位皇帝？': 'C',
  '长平之战是秦国与哪国的战争？': 'B',
  '开元之治是哪位皇帝开创的？': 'A',
  '贞观之治是哪位皇帝开创的？': 'C',
  '八王之乱发生在哪个时期？': 'C',
  '七国之乱发生在哪个时期？': 'A',
  '推恩令是谁向汉武帝建议的？': 'D',
  '汉武帝是哪位皇帝？': 'B',
  '出师表是谁写的？': 'B',
  '三国时期，最后灭亡的是哪个国家？': 'D',
  '土木堡之变哪位皇帝被俘？': 'B',
  '现存最早的兵书是？': 'A',
  '资治通鉴是谁写的？': 'B',
  '史记是谁写的？': 'C',
  '三分归晋的晋是哪个朝代？': 'A',
  '东汉末年，华雄是被谁斩杀的？': 'C',
};

// Sits the stage open now from the office screen, answers all ten questions right and closes the
// result. The office screen must be reachable from the main screen.
export async function sitPerfectly(page) {
  await node(node(page, '游戏界面_功能区'), '控制官职界面显示').click();
  await node(node(page, '官职界面'), '科举界面_参加考试').click();
  const exam = node(page, '科举考试界面');
  await expect(exam).toBeVisible();
  const question = node(exam, '科举考试_内容显示');
  for (let i = 1; i <= 10; ++i) {
    const text = await question.textContent();
    const stem = text.slice('题目：'.length, text.indexOf('A：'));
    await node(exam, `科举考试界面_回答_${answers[stem]}`).click();
  }
  await expect(exam).toBeHidden();
  const result = page.locator('.dialog[data-node="系统提示框"]');
  await expect(result).toBeVisible();
  const said = await node(result, '系统提示_内容').textContent();
  await node(result, '关闭').click();
  return said;
}
