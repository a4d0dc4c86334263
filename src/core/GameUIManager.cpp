#include "core/GameUIManager.h"

#include <memory>

#include "core/Game.h"
#include "core/Text.h"
#include "core/TiShiDst.h"

namespace {

constexpr std::string_view 关于游戏内容 =
    "《锦年旧梦录》是一款以清代为背景的文字人生模拟游戏。\r\n"
    "\r\n"
    "你将从康熙元年开始，以一个寻常人的身份走完一生：读书应考、为官一方、加官进爵；娶妻生子、"
    "培养子嗣；置田种粮、经营商号、购置房产、存钱理财。当你老去，子嗣将接过家业，家族的故事继续写下去。\r\n"
    "\r\n"
    "游戏完全离线运行，存档保存在你的设备上。\r\n"
    "如有建议或反馈，欢迎通过官方群告诉我们。";

constexpr std::string_view 攻略内容 =
    "<color=blue>一、回合怎么过</color>\r\n"
    "每按一次“完成回合”，时间前进一个月。每月开始时日志会记下新的日期，随后依次结算：健康与寿命的消耗、"
    "家人的生老病死、官府事务、钱庄利息、粮价与银价的涨落、家族吃粮等。每年正月与六月日志会清空一次。\r\n"
    "健康值、心情值或寿命耗尽，人物便会离世；记得照看身体，适时看病听戏。\r\n"
    "“完成回合”连按两下只算一次：两下相隔不到三百毫秒便当作手指抖了一下，免得一不小心跳过乡试、会试所在的月份"
    "；"
    "想连过几个月，每按一下稍停片刻即可。\r\n"
    "顶栏下方的提醒栏会列出眼下要紧的事：粮食将尽、风寒未治、赋税未缴、贪腐过高、民心低落、临盆在即、"
    "朝廷税粮未缴；点一下便打开处理它的界面。\r\n"
    "\r\n"
    "<color=blue>二、钱从哪里来</color>\r\n"
    "开局有铜钱二千文、粮食一千二百斤。生财之道有：\r\n"
    "・为官领取俸禄，受封爵位另有俸禄；\r\n"
    "・购置田地，春种秋收，九月收获换钱；\r\n"
    "・开设商号，进料、雇工、生产，再把成品运往各地出售；\r\n"
    "・购置房产出租收租；\r\n"
    "・谋一份差事，按月领取工钱；\r\n"
    "・把铜钱存入钱庄生息，或在银价合适时兑换白银。\r\n"
    "每月家中每人要吃三十斤粮，粮食不足时记得去粮铺买粮。\r\n"
    "\r\n"
    "<color=blue>三、怎样做官</color>\r\n"
    "读书可以提高各项能力。在“官职”中参加科举，共五场，依次应考：县试、科试、乡试、会试、殿试。"
    "县试与科试每月都可考，乡试在八月、会试在二月、殿试在四月举行，会试与殿试须身在直隶。\r\n"
    "每场十题，每题十分，得六十分及以上方为通过，不及格则下次再考；无论成败，每月只能应考一次。"
    "县试得“秀才”，乡试得“举人”（九十分及以上另得“解元”），会试得“贡士”至“会元”，殿试得分越高荣誉越重，"
    "八十分及以上赐“进士及第”并得“探花”“榜眼”或“状元”。\r\n"
    "殿试通过即授官，按分数授从八品至从六品；也可观看广告跳过科举，直接授从九品。"
    "辞官或被罢免之后，此生不能再考，也不能再做官。\r\n"
    "为官主政一县：征收赋税、处理积压事务、整治贪腐、"
    "兴修基建、完成朝廷每年的税粮任务。\r\n"
    "官职共十八级，在“官职”中“晋升官职”，每次升一级：政绩值须达到目标官职的要求（正九品一百点，"
    "此后每级多一百点），处世能力与政治能力须达到现任品级的四倍，正四品起须地方为一般规模，"
    "正二品起须为大规模。政绩只看够不够，晋升并不扣除。官至正二品便开启朝廷。\r\n"
    "辞官之后此生永不录用。政绩耗尽、民心跌到十或以下、贪腐涨到八十或以上，都会被罢免官职，"
    "身份降为百姓。\r\n"
    "爵位共二十七等，与官职无关。为官每年正月可得功勋，地方规模越大得的越多；在“官职”中点“爵位”，"
    "功勋够了即可晋爵，功勋并不消耗。爵位每月发放俸禄，辞官或被罢免后照常领取；辞爵则失去爵位，"
    "功勋减半。\r\n"
    "每年正月：县里新添三至五件事务，朝廷拨下补助白银，按地方赋税征收钱粮，并核定当年须上缴的税粮。"
    "每处理一件事务得政绩八至十二点；也可捐献私银，每十两得政绩一点。\r\n"
    "赋税越高收入越多，但高税每年令民心大降，免税、低税则民心渐长。官库、粮仓装不下的钱粮会运往国库，"
    "记得及时扩建。贪腐每月都在滋长，到六十便开始侵吞钱粮，需花费官库钱粮打击。"
    "朝廷的税粮到来年正月仍未缴清，政绩要扣去一成。\r\n"
    "规模升级要求人口、农田与各项建设达标并花费官库白银；规模越大，每年所得功勋越多。\r\n"
    "官至从二品起，每年可在“官职”中“地方巡视”一次，花费官库白银一万两，正月重新开放。巡视时随机考察一名"
    "地方官员，有四点行动点，每点可巡视官府、街市、村庄或农田一处；偶有查获，官员合格率降二十，并引出一件"
    "须你决断的事。最后或捉拿官员，或结束巡视：合格率六十及以上的是清官，捉拿即冤枉好人、受朝廷问责，"
    "结束巡视则得政绩十点；合格率四十及以下放过不捉，同样问责漏查；合格率四十时捉拿，对方会塞银通融；"
    "只剩二十时捉拿，押送刑部可得政绩三十至五十点。\r\n"
    "\r\n"
    "<color=blue>四、出行</color>\r\n"
    "在“地方”中查看十八个省份，选择一地即可前往。普通前往花费铜钱二百文，需赶路八秒。\r\n"
    "\r\n"
    "<color=blue>五、钱庄</color>\r\n"
    "在“行动”中进入钱庄。存取铜钱即时办理，不收费用；存款满一万文，每月可得万分之五的利息，"
    "不足一万文则没有利息。\r\n"
    "钱庄也兑换白银与铜钱，买卖都收百分之一的手续费。银价平时约一两白银兑一千文，偶尔会上下浮动，"
    "日志里会有钱庄的通知；涨跌太多时又会回到一千文上下。\r\n"
    "\r\n"
    "<color=blue>六、粮铺</color>\r\n"
    "开局的一千二百斤粮食只够一家人吃一年上下，之后要到“行动”中的粮铺买粮。粮价平时每斤二文，"
    "偶尔会涨到五至十文，几个月后回落，日志里会有粮铺的通知；涨价时少买些，平稳后再多囤。"
    "粮食不足的月份，全家健康值都会大减。\r\n"
    "\r\n"
    "<color=blue>七、官府</color>\r\n"
    "未做官时，每年正月官府核算赋税：田地每亩五十文，家中每人一百文。须在十个月内到官府缴清，"
    "只能一次缴足；逾期官府强制征收，另罚两成，铜钱不够也照收不误。偶有天子隆恩免除当年赋税。\r\n"
    "\r\n"
    "<color=blue>八、医馆、戏院与预测</color>\r\n"
    "冬季(十一月至正月)可能染上风寒，风寒不会自愈，每月都会扣减健康值，须到医馆医治："
    "每次五百文，八成把握，治不好钱也不退，可再试。医馆也可花一百文恢复二十点健康值，"
    "戏院花一百文看戏可加二十点心情值；看一段赞助视频则可免费恢复满。"
    "预测可花白银得知自己的剩余寿命，或妻子腹中孩儿是男是女。"
    "\r\n"
    "\r\n"
    "<color=blue>九、农田</color>\r\n"
    "在“农田”中点“购买土地”，从各地挂牌出售的土地中挑选，用白银购买。每一点农业能力可拥有一亩土地，"
    "挂牌的土地每月都有增减。同一省份买下的土地合为一块。\r\n"
    "种小麦每亩二十文，种水稻每亩五十文。无论哪个月种下，都在九月收获，收成当即卖出换成铜钱，"
    "并缴纳百分之五的田赋（官府免税也不免田赋）。水稻与小麦轮换着种，每亩收成更多；所在地农业值越高，"
    "收成也越好。\r\n"
    "“一键种植”为所有空地一并播种；观看一段赞助视频可开启“自动种植”，每月为空地自动播种。"
    "不要的土地可按每亩五两白银卖出，地里有庄稼时不能卖。"
    "\r\n"
    "\r\n"
    "<color=blue>十、房产</color>\r\n"
    "开局在出生地有一座简陋房屋，它是家族的主要房产。在“房产”中可于任意省份购置房屋：简陋房屋白银二十两，"
    "可住六人；普通房屋白银五十两，可住二十人；豪华房屋白银一百两，可住五十人。\r\n"
    "娶妻生子要看主要房产住不住得下一家人。另选一座房屋作主要房产花费铜钱二百文，且须住得下全家。\r\n"
    "其余房屋可以出租，一租一年，一年的租金当即到手，只扣一成租税；租期未满不能出售。房屋也可卖回换些白银，"
    "但只值买价的四分之一左右。主要房产既不能出租，也不能出售。"
    "\r\n"
    "\r\n"
    "<color=blue>十一、商号</color>\r\n"
    "在“商号”中花费白银五百两即可开办商号，开办后可在“角色”中把身份换作商人。\r\n"
    "雇工每人一百文，由您自己掏钱雇佣；此后每人每月薪资一百文，从商号账房支付。"
    "账房不够发薪时，雇工会全体辞职，所以开办后先往账房存些铜钱。\r\n"
    "每名雇工每月产货的件数等于商号等级，每件用去一分原料。原料可随时补充，每分五十文；"
    "看一段赞助视频可开启自动补料，由账房出钱。货物存进货仓，货仓满了便停工，花白银即可扩容。\r\n"
    "货物在货仓的“出货”中卖往各地，按当地报价收钱，钱归您本人。各地报价每年正月重定，"
    "与当地关系越好报价越高；捐献白银可提高关系。\r\n"
    "商号可随时停办，停办期间不生产、不发薪，重新开办不再收费。"
    "\r\n"
    "\r\n"
    "<color=blue>十二、学业</color>\r\n"
    "每年正月得学业点数十二点，当年不用便作废。在“角色”中点“学业”：每次学习花铜钱二十文，"
    "指定科目耗两点、随机科目耗一点，各加一点能力。处世与政治能力关乎升官，农业能力决定可拥有的田亩，"
    "商业能力关乎经商。看一段赞助视频可开启自动学习，每月自动用尽点数，不花铜钱。"
    "\r\n"
    "\r\n"
    "<color=blue>十三、相亲</color>\r\n"
    "在“行动”中找媒人相亲。年满十八岁、家中没有妻子时可以娶妻，聘礼铜钱一万文，"
    "主要房产还须住得下新人。妻子进门后，在“家族”中打开她的详情点“传承”，便有望怀上子嗣。\r\n"
    "儿女年满十八岁也可在此成婚：儿子娶亲付聘礼一万文，女儿出嫁收聘礼一万文。"
    "成婚的儿女仍在家族之中，但从下一年正月起自立门户，不再吃家中的粮、不再计入赋税与房产人数。"
    "\r\n"
    "\r\n"
    "<color=blue>十四、就业</color>\r\n"
    "在“就业”中可应聘更夫、矿工、木匠、铁匠或伙计，一次只能做一份工，各有年龄要求。"
    "每月可工作一次，工钱当即发放；没有工作的月份没有工钱。矿工与伙计的工钱随资历上涨，"
    "朝廷大兴土木或大造军械时，木匠或铁匠几个月内可得双倍工钱。矿工须健康值六十以上才能下井，偶有矿难。\r\n"
    "每次工作增加进度与经验，一年的进度满一百，来年正月另奖铜钱一百文。经验够了便升级：见习、入门、熟练、资深"
    "。"
    "除更夫外，资历满六年、十五年、三十年时等级不够会被辞退。辞职或被辞退后，十年内不能再做这份工。\r\n"
    "看一段赞助视频可开启“自动工作”，每月自动替您上工。"
    "\r\n"
    "\r\n"
    "<color=blue>十五、朝廷</color>\r\n"
    "官至正二品便开启朝廷系统，主界面的“朝廷”中可查看天下人口、国家赋税、皇帝信任值与待处理的事务。"
    "初入朝廷时皇帝信任值为六十。每年正月朝廷发下一至两件事务，每处理一件信任值加一至二点；"
    "偶尔朝会上圣旨有误，直言纠正可再得五点。正月时事务积压五件及以上，信任值要降三至五点。\r\n"
    "信任值九十及以上时，每年正月有望得到圣上赏赐的一万文铜钱；信任值一旦低于二十，便会被罢免回乡，"
    "此生不能再做官。国家赋税每年六月重定，决定各县每年须上缴朝廷的税粮。";

}  // namespace

void GameUIManager::切换(ui::Node& screen) { screen.setVisible(!screen.visible()); }

void GameUIManager::构建界面(ui::Node& root) {
    构建开始界面(root);
    构建角色创建界面(root);
    构建游戏主界面(root);
    构建关于游戏界面(root);
    构建攻略界面(root);
}

void GameUIManager::构建开始界面(ui::Node& root) {
    开始界面 = &root.screen("开始界面", "锦年旧梦录", ui::Role::Page);
    开始界面->label("开始界面_标题", "锦年旧梦录");
    开始界面->label("开始界面_副标题", "一世浮沉，几代家声");
    开始界面->button("控制角色创建界面显示", "新的人生", [this] { 控制角色创建界面显示(); });
    开始界面->button("控制读档界面显示", "读取存档", [this] { g.cunDangManager.控制读档界面显示(); });
    开始界面->button("控制攻略界面显示", "游戏攻略", [this] { 控制攻略界面显示(); });
    开始界面->button("控制关于游戏界面显示", "关于游戏", [this] { 控制关于游戏界面显示(); });
    开始界面->button("退出游戏", "退出游戏", [this] { 退出游戏(); });
    开始界面_登录按钮显示 = &开始界面->panel("开始界面_登录按钮显示");
    开始界面_登录按钮显示->hide();  // shown at start-up when the build turns the platform login on
    开始界面版本显示 = &开始界面->label("开始界面版本显示");
}

void GameUIManager::构建角色创建界面(ui::Node& root) {
    角色创建界面 = &root.screen("角色创建界面", "创建角色", ui::Role::Page);
    角色创建界面->label("角色创建_说明", "请为你的人物取名，并选择出身。");
    角色创建_姓氏输入框 = &角色创建界面->input("角色创建_姓氏输入框", ui::Text, "姓氏");
    角色创建_姓氏输入框->setMaxLength(4);
    角色创建_名称输入框 = &角色创建界面->input("角色创建_名称输入框", ui::Text, "名字");
    角色创建_名称输入框->setMaxLength(6);
    角色创建_家境选择框 =
        &角色创建界面->dropdown("角色创建_家境选择框", {"请选择家境", "寻常人家", "富贵人家"});
    std::vector<std::string> 出生地 = {"请选择出生地"};
    for (auto 名称 : DiFangData::地方名称表()) 出生地.emplace_back(名称);
    角色创建_出生地选择框 = &角色创建界面->dropdown("角色创建_出生地选择框", std::move(出生地));
    角色创建界面->button("角色创建_完成", "开始人生", [this] { 角色创建_完成(); });
    角色创建界面->button("控制角色创建界面显示", "返回", [this] { 控制角色创建界面显示(); });
}

void GameUIManager::构建游戏主界面(ui::Node& root) {
    游戏主界面 = &root.screen("游戏主界面", "锦年旧梦录", ui::Role::Page);
    游戏界面_信息区 = &游戏主界面->panel("游戏界面_信息区", ui::Role::Header);
    提醒区 = &游戏主界面->panel("提醒区");
    提醒区->hide();  // shown while something needs the player
    auto& 日志区 = 游戏主界面->panel("游戏界面_日志区", ui::Role::Scroll);
    游戏界面_日志内容显示 = &日志区.label("游戏界面_日志内容显示", 主界面日志默认内容);
    游戏界面_日志滑动条 = &日志区.scrollBar("游戏界面_日志滑动条", 0);
    游戏界面_功能区 = &游戏主界面->panel("游戏界面_功能区", ui::Role::Bar);
    游戏主界面->button("完成回合", "完成回合", [this] { 完成回合按下(); });
    游戏界面_快进区 = &游戏主界面->panel("游戏界面_快进区", ui::Role::Bar);
    游戏界面_底栏 = &游戏主界面->panel("游戏界面_底栏", ui::Role::Bar);
    游戏界面_底栏->button("控制攻略界面显示", "攻略", [this] { 控制攻略界面显示(); });
    游戏界面_底栏->button("控制关于游戏界面显示", "关于", [this] { 控制关于游戏界面显示(); });
    游戏界面版本显示 = &游戏主界面->label("游戏界面版本显示");
}

void GameUIManager::构建关于游戏界面(ui::Node& root) {
    关于游戏界面 = &root.screen("关于游戏界面", "关于游戏");
    关于游戏界面->panel("关于游戏界面_内容区", ui::Role::Scroll).label("关于游戏界面_内容显示", 关于游戏内容);
    关于游戏界面->button("控制加群界面显示", "加入官方群", [this] { 控制加群界面显示(); });
    关于游戏界面->button("控制关于游戏界面显示", "关闭", [this] { 控制关于游戏界面显示(); });
}

void GameUIManager::构建攻略界面(ui::Node& root) {
    攻略界面 = &root.screen("攻略界面", "游戏攻略");
    攻略界面->panel("攻略界面_内容区", ui::Role::Scroll).label("攻略界面_内容显示", 攻略内容);
    攻略界面->button("控制攻略界面显示", "关闭", [this] { 控制攻略界面显示(); });
}

void GameUIManager::构建加群界面(ui::Node& root) {
    加群界面 = &root.screen("加群界面", "加入官方群");
    加群界面->label("加群界面_说明", "选择一个官方玩家群，点击加入即可打开邀请链接。");
    加群界面选择框 = &加群界面->dropdown("加群界面选择框",
                                         {"请选择官方群", "官方一群", "官方二群", "官方三群", "官方四群"});
    加群界面->button("加群", "加入", [this] { 加群(); });
    加群界面->button("控制加群界面显示", "关闭", [this] { 控制加群界面显示(); });
}

void GameUIManager::构建系统画布(ui::Node& root) {
    系统画布 = &root.panel("系统画布", ui::Role::Canvas);
    弹出提示预制体 = &系统画布->templ("弹出提示预制体", ui::Role::Toast);
    弹出提示预制体->label("弹出提示_内容");
    系统提示预制体 = &系统画布->templ("系统提示预制体", ui::Role::Dialog);
    系统提示预制体->label("系统提示_标题");
    auto& 内容区 = 系统提示预制体->panel("系统提示_内容区", ui::Role::Scroll);
    内容区.label("系统提示_内容");
    内容区.scrollBar("系统提示_滑动条", 1);
    系统提示预制体->button("关闭", "关闭");
}

void GameUIManager::启动() {
    auto& app = g.services.app;
    开始界面版本显示->setText(text::连接("版本号:<color=blue>", app.version(), "</color>(测试版)"));
    游戏界面版本显示->setText(text::连接("《<color=blue>", app.productName(), "</color>》版本号:<color=blue>",
                                         app.version(), "</color>(测试版)"));
    开始界面->show();
}

void GameUIManager::每帧逻辑() {
    if (!游戏主界面->visible()) return;
    g.playerManager.刷新游戏界面UI显示();
    g.tiXingManager.刷新提醒区();
}

// --- message services ----------------------------------------------------------------------------

GameUIManager::~GameUIManager() { 提示计时.cancelAll(g.services.scheduler); }

void GameUIManager::弹出提示(std::string_view txt) {
    auto& notice = g.tree.instantiate(*弹出提示预制体, *系统画布);
    notice.child(0).setText(txt);
    notice.setAnimated(true);
    // A burst of notices would cover the screen: a few at a time, the rest wait hidden and each gets
    // its full two seconds once it shows.
    if (显示中提示数 < 同时显示提示数) return 显示提示(notice);
    notice.hide();
    等候提示.push_back(notice.id());
}

void GameUIManager::显示提示(ui::Node& notice) {
    notice.show();
    ++显示中提示数;
    const uint32_t id = notice.id();
    auto handle = std::make_shared<uint64_t>(0);
    *handle = g.services.scheduler.after(提示显示毫秒, [this, id, handle] {
        提示计时.remove(*handle);
        提示离开(id);
    });
    提示计时.add(*handle);
}

void GameUIManager::提示离开(uint32_t id) {
    g.tree.destroy(id);
    --显示中提示数;
    while (!等候提示.empty() && 显示中提示数 < 同时显示提示数) {
        ui::Node* next = g.tree.byId(等候提示.front());
        等候提示.pop_front();
        if (next) 显示提示(*next);
    }
}

void GameUIManager::系统提示(std::string_view txt) { 系统提示("系统提示", txt); }

void GameUIManager::系统提示(std::string_view title, std::string_view txt) {
    auto& prompt = g.tree.instantiate(*系统提示预制体, *系统画布);
    prompt.setName("系统提示框");
    prompt.find("系统提示_标题")->setText(title);
    prompt.find("系统提示_内容")->setText(txt);
    prompt.find("系统提示_滑动条")->setValue(1.5);  // the toolkit keeps it at the top
    XTTSKDST::挂接(g.tree, prompt);
}

void GameUIManager::新增日志(std::string_view txt) {
    std::string s = 游戏界面_日志内容显示->text();
    text::追加(s, "\r\n", txt);
    游戏界面_日志内容显示->setText(s);
    游戏界面_日志滑动条->setValue(-1.2);  // kept at the end, where the newest line is
}

void GameUIManager::重置日志内容() {
    游戏界面_日志内容显示->setText(主界面日志默认内容);
    游戏界面_日志滑动条->setValue(-1.2);
}

// --- buttons ---------------------------------------------------------------------------------------

void GameUIManager::返回开始界面() {
    for (auto& n : g.tree.root().children()) {
        // The account check belongs to the device, not to the game being left.
        if (n->kind() == ui::Kind::Screen && n->role() == ui::Role::Sheet &&
            n.get() != g.accountLoginManager.登录界面)
            n->hide();
    }
    游戏主界面->hide();
    开始界面->show();
}

void GameUIManager::完成回合按下() {
    const int64_t 此刻 = g.services.scheduler.now();
    if (已按完成回合 && 此刻 - 上次完成回合时刻 < 完成回合防抖毫秒) return;
    已按完成回合 = true;
    上次完成回合时刻 = 此刻;
    g.timeManager.完成回合();
}

void GameUIManager::控制角色创建界面显示() { 切换(*角色创建界面); }
void GameUIManager::控制攻略界面显示() { 切换(*攻略界面); }
void GameUIManager::控制关于游戏界面显示() { 切换(*关于游戏界面); }
void GameUIManager::控制加群界面显示() { 切换(*加群界面); }

void GameUIManager::角色创建_完成() {
    const std::string& 姓氏 = 角色创建_姓氏输入框->text();
    const std::string& 名称 = 角色创建_名称输入框->text();
    if (姓氏.empty()) return 弹出提示("请输入姓氏！");
    if (名称.empty()) return 弹出提示("请输入名称！");
    if (g.minganciManager.是否为敏感词(姓氏 + 名称)) return 弹出提示("包含敏感词！");
    if (角色创建_家境选择框->selected() == 0) return 弹出提示("请选择家境！");
    if (角色创建_出生地选择框->selected() == 0) return 弹出提示("请选择出生地！");
    std::string_view 提示 = 角色创建_家境选择框->selected() == 2
                                ? "您确定准备好了吗？您选择的是富裕家境，您将观看5s的过场广告。"
                                : "您确定准备好了吗？";
    g.tiShiManager.打开提示(提示, [this] { 角色创建_完成逻辑(); });
}

void GameUIManager::角色创建_完成逻辑() {
    重置日志内容();
    g.playerManager.初始化全部数据();
    角色创建界面->hide();
    开始界面->hide();
    游戏主界面->show();
    g.cunDangManager.控制存档界面显示();  // the new game picks the slot it is saved in
    if (角色创建_家境选择框->selected() == 2) {
        g.zhangBenData.按来源(账目来源::祖上家业, [this] { g.playerData.增加玩家铜钱(1000); });
        g.services.ads.showInterstitial();
    }
}

void GameUIManager::退出游戏() {
    g.tiShiManager.打开提示("您确定要退出游戏吗？", [this] { 退出游戏逻辑(); });
}

void GameUIManager::退出游戏逻辑() { g.services.app.quit(); }

void GameUIManager::加群() {
    int index = 加群界面选择框->selected();
    if (index == 0) return 弹出提示("请选择欲加入的官方群！");
    const auto& links = g.services.config.groupLinks;
    if (index >= 1 && index <= static_cast<int>(links.size())) g.services.app.openLink(links[index - 1]);
}
