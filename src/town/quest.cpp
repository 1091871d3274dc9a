// The quest table and its built-in rows, the quest chains, entering a quest
// level, and what the quest files share (quest-aux.h): argument checks,
// quest levels and rooms from their map files, grid searches, the quests'
// monsters and rewards.
#include "town/quest.h"

#include "core/clock.h"
#include "core/defines.h"
#include "core/message.h"
#include "core/util-deps.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "data/mapfile.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "object/pack.h"
#include "player/player.h"
#include "town/quest-aux.h"

// Holds the built-in quest rows and the shared helpers that build a quest's level, search it for
// grids, place its monsters and hand out its rewards. A row ties a quest to a chain slot and an
// init routine, and init_quest_hooks runs those routines over the live table, not over the
// constant rows. The helpers work on the global cave, monster and object arrays, and lookups and
// placements report failure as a null pointer, FALSE or 0, which callers must test. Reading a map
// file depends on two globals, init_flags and process_dungeon_file_full, set just before each
// read.
quest_type *quest;
// Valid quest numbers run from 0 to max_q_idx - 1; the live table need not have MAX_Q_BUILTIN
// rows.
s16b max_q_idx;
s16b plots[MAX_PLOTS];
s16b leaving_quest;

// Registers nothing, so the empty row 0 can pass through init_quest_hooks like the others.
bool quest_null_hook(int)
{
	return false;
}

// clang-format off
const quest_type quest_init[MAX_Q_BUILTIN] = {
	{ 0, "", {}, 0, 0, nullptr, 0, quest_null_hook, {} },
	{ 0, "ドル・グルドゥア", {
		"闇の森は危険な場所だ。それというのもドル・グルドゥアに出没する",
		"死霊術師がいるからだ。",
		"彼を見つけだし、闇の森を彼の呪縛から解き放て。",
	}, QUEST_STATUS_TAKEN, 70, &plots[PLOT_MAIN], 0, quest_necro_init_hook, {} },
	{ 0, "サウロン", {
		"ついにモルゴスとの対決の時が来た。しかし、サウロンを探しだして",
		"倒さねば、モルゴスの所に到達することはできない。この強力な妖術",
		"師を倒して初めて、モルゴスの棲み家へ通じる路が開かれるのだ。",
	}, 0, 99, &plots[PLOT_MAIN], 0, quest_sauron_init_hook, {} },
	{ 0, "モルゴス", {
		"最後のクエストは究極のクエストで、常に達成を求められるものだ。",
		"あなたはモルゴスの待つダーンヴェルの最下層へ入らねばならない。",
		"深く潜り、全ての原凶であるモルゴスを打ち負かせ。",
		"充分用心し、忍耐強く、そして幸運を。",
		"勇敢な冒険者に光あれ。",
	}, 0, 100, &plots[PLOT_MAIN], 0, quest_morgoth_init_hook, {} },
	{ 0, "盗賊!!!", {
		"強盗たちが街の人々を襲っています！彼らは郷の囲いの外の小さな",
		"塚に住んでいて、街道を行く人々を襲うのです。あげくの果てに",
		"は街に潜んで金品を強奪しています。どうか彼らの隠れ家に行って",
		"悪党どもを倒して来て下さい。",
		"ご用心を。隠れ家に踏み込んだ者は殴り倒され、持ち物を全て奪われて",
		"牢に放り込まれるそうです。",
	}, 0, 5, &plots[PLOT_BREE], 0, quest_thieves_init_hook, {} },
	{ 0, "Random Quest", {}, 0, 5, nullptr, 0, quest_random_init_hook, {} },
	{ 0, "消えたホビット", {
		"若いホビット、足高家のマートンが行方不明になった。",
		"西にある迷宮の近くで目撃されて以来消息がない…。",
		"見つけたら帰還の巻物を y キーで渡し、家へ帰らせてやってほしい。",
	}, 0, 25, &plots[PLOT_OTHER], 0, quest_hobbit_init_hook, {} },
	{ 0, "黒の乗り手", {
		"黒いマントをまとった騎士が郷の中で何度か目撃されています。",
		"彼は恐ろしい雰囲気を発散していて、彼を見たものは気分悪くなって",
		"しまいます。何とかしていただけませんか。お気をつけて…。",
	}, 0, 40, &plots[PLOT_BREE], 0, quest_nazgul_init_hook, {} },
	{ 0, "トロルの空き地", {
		"森トロルの集団が南東にある打ち捨てられた森に住み着きました。",
		"奴らは村人を殺しています。あなたの使命はこれに終止符を打つことで",
		"す。土地のホビットによると、奴らを率いる石のトロルのトムが強力な",
		"剣『トロル斬り』を持っているそうです。証拠としてそれを持ち帰ってくだ",
		"さい！奴らは夜にならないと姿を現さないでしょう…。",
	}, 0, 30, &plots[PLOT_BREE], 0, quest_troll_init_hook, {} },
	{ 0, "ワイトの墓", {
		"塚山丘陵には多くの謎と危険が隠れています。",
		"最近、人間やホビットが数多くその近くで姿を消しています。",
		"お願いです、この脅威に終止符を打ってください。",
	}, 0, 30, &plots[PLOT_BREE], 0, quest_wight_init_hook, {} },
	{ 0, "闇の森の蜘蛛", {
		"強大な存在が闇の森に潜んでいます。森への道を蜘蛛たちが遮っており、",
		"この町の者には追い払うことができませんでした。",
		"あなたの任務は、町の東にある入口から森への道に入り、奴らを追い払う",
		"ことです。",
		"注意して下さい。蜘蛛の巣の中には多くの罠が仕掛けられています。",
		"それに奴らの毒も非常に危険です。",
	}, 0, 25, &plots[PLOT_LORIEN], 0, quest_spider_init_hook, {} },
	{ 0, "汚された水", {
		"災いがロスローリエンを取り巻いています。川の両岸の木々が徐々に",
		"枯れ始めました。我々はこれが森全体に広がるのではないかと恐れています。",
		"原因は未知の毒によるもののようです。西に向かい、町から流れ出る川を",
		"遡り、汚れの源を見つけだしてください。源を守るモンスターを退治したら、",
		"汚れた水の土地でこの薬を d キーで置いてください。",
	}, 0, 30, &plots[PLOT_LORIEN], 0, quest_poison_init_hook, {} },
	{ 0, "折れたる剣", {
		"あなたが見つけた剣はナルシル、折れたる剣だ。伝承では折れたる剣は鍛え直",
		"されるだろうと言われているが、もしかしたらこの剣がそうかもしれない。",
		"ミナス・アノールの野伏の山荘へ持っていけ。野伏たちなら何か知っている",
		"だろう。",
	}, 0, 20, &plots[PLOT_OTHER], 0, quest_narsil_init_hook, {} },
	{ 0, "闇エルフ『エオル』", {
		"不穏なる知らせがある。闇エルフのエオルが彼の家族を求めゴンドリンへ",
		"来たというのだ。王の許し無き者を都へ入れるわけにはいかぬ。東の山脈",
		"へ行き彼を捕らえよ。もし抵抗するならいかなる手段を用いても彼が都へ",
		"たどり着くのを妨げるのだ。注意せよ―山の洞窟には隠された罠が多くあ",
		"るやもしれぬ。",
	}, 0, 30, &plots[PLOT_GONDOLIN], 0, quest_eol_init_hook, {} },
	{ 0, "ニアナエス・アルノエディアド", {
		"北の戦における運命は我らに好ましくない方向へ向かっている。",
		"モルゴスへの内通により我らの軍は都の城壁へと追い返された。",
		"都の門を出で、軍を退却させるべく道を切り開け。トロルを全て",
		"殺すには及ばぬ。ただ道を通し、上り階段から < キーで抜ければよいのだ。",
	}, 0, 37, &plots[PLOT_GONDOLIN], 0, quest_nirnaeth_init_hook, {} },
	{ 0, "ゴンドリンの劫掠", {
		"モルゴスの脅威は迫れり！ドラゴンや炎魔が山脈の秘密の道を抜け",
		"すでに都へと迫りつつある。奴らを率いておるのはマエグリンだ！彼を",
		"止めねば我らは見いだされるだろう。マエグリンを階段までたどり着か",
		"せてはならぬ。そうなっては全てが失われてしまう。さあ行け、そして",
		"勇敢であれ。",
	}, 0, 80, &plots[PLOT_GONDOLIN], 0, quest_invasion_init_hook, {} },
	{ 0, "最後の同盟", {
		"モルゴスの軍勢が残された抵抗勢力のそれぞれの本拠地へ迫りつつある。",
		"だが互いに助け合うには我々は離れすぎている。",
		"新たな味方、竜騎士の到来が救いとなったものの避け得ぬ結末を先延ばしに",
		"しただけにすぎない。二つの王国が協力し、援護し合わねば個々に撃破され",
		"てしまうだろう。竜騎士達が間隙の使い方を我らに教えてくれた。そなたに",
		"はこの都とゴンドリンに間隙の門を開く手助けをして欲しい。",
		"ゴンドリンへ旅し、王の館のトゥアゴン王を訪ねよ。",
		"だが竜騎士の反逆者には気をつけたまえ。",
	}, 0, 60, &plots[PLOT_MINAS], 0, quest_between_init_hook, {} },
	{ 0, "一つの指輪", {
		"一つの指輪を見つけだし、ダーンヴェルの99階、滅びの火口へ行き、",
		"大いなる火の上で指輪を d キーで置いて火に投じなさい。",
		"決して指輪をはめてはいけない。はめればあなたは堕落してしまう。",
		"指輪を破壊すればサウロンを永遠に滅ぼすことができるでしょう。",
	}, 0, 99, &plots[PLOT_MAIN], 0, quest_one_init_hook, {} },
	{ 0, "キノコの収穫", {
		"農夫のマゴットじいさんがあなたにキノコを採ってきてくれるよう頼みました。",
		"それから犬たちは傷つけないようにとも。",
		"だが犬たちは狂っていて、畠に入る者には誰にでも噛みつくという。",
		"採ったキノコは一本ずつ y キーでじいさんに渡すこと。",
	}, 0, 3, &plots[PLOT_OTHER], 0, quest_shroom_init_hook, {} },
	{ 0, "ドル・グルドゥアの囚われ人", {
		"暗いドル・グルドゥアの塔から痛みに苦しむ叫び声が聞こえ続けて",
		"いる…。",
		"誰かが捕らえられ、拷問を受けているに違いない！",
	}, 0, 60, &plots[PLOT_OTHER], 0, quest_thrain_init_hook, {} },
};
// clang-format on

void init_quest_hooks(void)
{
	if (!quest) return;
	// The smaller bound keeps the loop inside the live table and off the rows beyond the built-in
	// numbers.
	int n = MIN((int)max_q_idx, MAX_Q_BUILTIN);
	for (int i = 0; i < n; i++) {
		// Status is not tested here: the routine runs for untaken and finished quests too, and
		// decides itself what to register.
		if (quest[i].type == 0 && quest[i].init) quest[i].init(i);
	}
}

// The largest count, level or grid a built-in quest keeps in a data word:
// far beyond any the handlers make, and small enough that their sums and
// doublings never overflow.
#define QUEST_WORD_MAX 1000000

void quest_cut_data(int q_idx, s32b turn_max)
{
	// Rows added by a script keep their data words as they are.
	if (!quest || q_idx < 0 || q_idx >= max_q_idx || quest[q_idx].type != 0) return;
	for (int j = 0; j < 4; j++) {
		// Only the hobbit's word 1 is a turn, which may rightly pass 1000000. A saved 3000000 is
		// cut to 1000000 elsewhere, but stays whole here when turn_max is 5000000.
		s32b hi = (q_idx == QUEST_HOBBIT && j == 1) ? turn_max : QUEST_WORD_MAX;
		s32b &w = quest[q_idx].data[j];
		// The lower bound is applied last, so even a negative turn_max gives 0.
		w = MAX(0, MIN(w, hi));
	}
}

bool quest_active(int q_idx)
{
	if (!quest || q_idx < 0 || q_idx >= max_q_idx) return FALSE;
	int s = quest[q_idx].status;
	// Relies on the four open statuses being consecutive, 1 to 4. Ignored (-1), untaken (0) and
	// the two closed ones (5 and 6) fall outside.
	return s >= QUEST_STATUS_TAKEN && s <= QUEST_STATUS_FAILED;
}

void quest_describe(int q_idx)
{
	if (!quest || q_idx < 0 || q_idx >= max_q_idx) return;
	// The count is needed as well as the empty line, since a description may fill all ten lines
	// and have no end mark.
	for (int i = 0; i < QUEST_DESC_LINES && quest[q_idx].desc[i][0]; i++)
		cmsg_print(TERM_YELLOW, quest[q_idx].desc[i]);
}

void enter_quest(void)
{
	const cave_grid *c_ptr = &cave[py][px];
	// The entrance's quest number comes from the town map.
	if (c_ptr->feat != FEAT_QUEST_ENTER || c_ptr->special <= 0 || c_ptr->special >= max_q_idx) {
		msg_print("ここにはクエストの入口はない。");
		return;
	}
	// Must come before the next line, which overwrites the number of the quest the player was in.
	leaving_quest = p_ptr->inside_quest;
	p_ptr->inside_quest = c_ptr->special;
	// A provisional depth: quest_level_from_map replaces it with the level in the quest's row.
	dun_level = 1;
	p_ptr->oldpy = py;
	p_ptr->oldpx = px;
	// Only asks for the level change; nothing is generated inside this call.
	p_ptr->leaving = TRUE;
}

// ---- Arguments ----

monster_type *quest_monster(int m_idx)
{
	// Index 0 means no monster, and m_max is one past the last slot in use.
	if (m_idx <= 0 || m_idx >= m_max) return nullptr;
	monster_type *m_ptr = &m_list[m_idx];
	// A slot below m_max may be free; r_idx 0 marks it.
	return m_ptr->r_idx ? m_ptr : nullptr;
}

bool quest_monster_is(int m_idx, cptr name)
{
	const monster_type *m_ptr = quest_monster(m_idx);
	// quest_monster lets no race 0 through, so a name that looks up as 0 matches nothing.
	return m_ptr && m_ptr->r_idx == test_monster_name(name);
}

object_type *quest_object(int item)
{
	object_type *o_ptr = nullptr;
	// One signed number covers both places: 3 is inventory slot 3, while -3 is o_list[3]. Since 0
	// is the first pack slot, o_list[0] cannot be named.
	if (item >= 0 && item < INVEN_TOTAL) o_ptr = &inventory[item];
	else if (item < 0 && -item < o_max) o_ptr = &o_list[-item];
	return (o_ptr && o_ptr->k_idx) ? o_ptr : nullptr;
}

bool quest_level_is(int q_idx)
{
	return p_ptr->inside_quest == q_idx;
}

// ---- Levels and rooms ----

bool quest_level_from_map(int q_idx, cptr file, bool full, int *end_y, int *end_x)
{
	set_full_level_size();
	// Grids the map does not draw stay permanent rock, so the level is closed around it.
	for (int y = 0; y < MAX_HGT; y++)
		for (int x = 0; x < MAX_WID; x++) cave[y][x].feat = FEAT_PERM_SOLID;
	// Set before the races are prepared and the map is read, so that both work at the quest's
	// depth. q_idx is used unchecked and must be a valid row.
	dun_level = quest[q_idx].level;

	// The hook chooses the race filter and the prep call applies it, so the order matters.
	set_mon_num_hook();
	get_mon_num_prep();

	init_flags = INIT_CREATE_DUNGEON;
	process_dungeon_file_full = full;
	// The map is drawn from grid (2, 2); the reader moves y and x on, and the callers get where
	// they ended, even after an error.
	int y = 2, x = 2;
	errr err = process_dungeon_file(file, &y, &x, cur_hgt, cur_wid, TRUE);
	// Put back so that the next map read does not inherit this caller's choice.
	process_dungeon_file_full = FALSE;
	*end_y = y;
	*end_x = x;
	return err == 0;
}

void quest_map_size(cptr file, int y0, int x0, int *end_y, int *end_x)
{
	// In this mode the file is read for the position it ends on. Starting from 0, 0 that position
	// is the map's height and width, which is how quest_map_room uses it.
	init_flags = INIT_GET_SIZE;
	process_dungeon_file_full = TRUE;
	int y = y0, x = x0;
	(void)process_dungeon_file(file, &y, &x, cur_hgt, cur_wid, TRUE);
	process_dungeon_file_full = FALSE;
	*end_y = y;
	*end_x = x;
}

bool quest_map_room(cptr file, int by0, int bx0, int *y1, int *x1, int *end_y, int *end_x)
{
	int hgt, wid;
	quest_map_size(file, 0, 0, &hgt, &wid);

	int cy, cx;
	// The extra two rows and columns hold the outer wall: a map of 11 by 21 asks for 13 by 23. On
	// failure nothing is drawn and the output arguments are not set.
	if (!room_alloc(wid + 2, hgt + 2, FALSE, by0, bx0, &cx, &cy)) return FALSE;

	// room_alloc gave the centre, so the corners lie half a map away: height 11 around row 20
	// covers rows 15 to 25.
	int ya = cy - hgt / 2, yb = cy + hgt / 2;
	int xa = cx - wid / 2, xb = cx + wid / 2;
	for (int y = ya - 1; y <= yb + 1; y++) {
		for (int x = xa - 1; x <= xb + 1; x++) {
			if (!in_bounds_full(y, x)) continue;
			// floor_type has 100 entries, so a feature turns up as often as it is repeated there.
			int feat = floor_type[Rand_div(100)];
			cave[y][x].feat = (byte)feat;
			cave[y][x].info |= (CAVE_LIT | CAVE_IN_ROOM);
		}
	}
	// Drawn after the floor, because it replaces the outermost ring the loop has just filled.
	build_rectangle(ya - 1, xa - 1, yb + 1, xb + 1, feat_wall_outer, CAVE_LIT | CAVE_IN_ROOM);

	set_mon_num_hook();
	get_mon_num_prep();

	init_flags = INIT_CREATE_DUNGEON;
	process_dungeon_file_full = TRUE;
	int y = ya, x = xa;
	(void)process_dungeon_file(file, &y, &x, cur_hgt, cur_wid, TRUE);
	process_dungeon_file_full = FALSE;
	*y1 = ya;
	*x1 = xa;
	*end_y = y;
	*end_x = x;
	return TRUE;
}

bool quest_free_grid(int y, int x)
{
	// Must come first, since the next line indexes cave with these values.
	if (!in_bounds_full(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	if (!(f_info[c_ptr->feat].flags1 & FF1_FLOOR) || c_ptr->feat == FEAT_MON_TRAP) return FALSE;
	// Objects lying on the grid do not count against it; a monster or the player does.
	return !c_ptr->m_idx && !(y == py && x == px);
}

bool quest_find_grid(int *yp, int *xp, int y0, int ny, int x0, int nx, bool unseen)
{
	// A span worked out as zero or less becomes 1, which keeps the search on the first row or
	// column and gives Rand_div a usable range.
	ny = MAX(ny, 1);
	nx = MAX(nx, 1);
	// The fixed number of tries ends the search even when no grid fits. With y0 50 and ny 10 it
	// draws rows 50 to 59. After FALSE, yp and xp hold the last rejected grid and must not be
	// used.
	for (int i = 0; i < QUEST_GRID_TRIES; i++) {
		int y = y0 + (int)Rand_div(ny);
		int x = x0 + (int)Rand_div(nx);
		*yp = y;
		*xp = x;
		if (!quest_free_grid(y, x)) continue;
		if (unseen && los(py, px, y, x)) continue;
		return TRUE;
	}
	return FALSE;
}

void quest_clear_block(int y, int x)
{
	// Clears three by three grids, leaving out those that in_bounds_inner rejects, so the level's
	// edge is not opened.
	for (int yy = y - 1; yy <= y + 1; yy++)
		for (int xx = x - 1; xx <= x + 1; xx++)
			if (in_bounds_inner(yy, xx)) cave_set_feat(yy, xx, FEAT_FLOOR);
}

// ---- Monsters ----

s16b quest_place(int y, int x, int r_idx, int status)
{
	// Race 0, the result of a failed name lookup, ends here as "nothing placed".
	if (r_idx <= 0 || r_idx >= max_r_idx) return 0;
	// Lifts the bar on specially generated races for this one placement; it is set again below so
	// that ordinary generation cannot pick the race.
	if (m_allow_special) m_allow_special[r_idx] = TRUE;
	s16b m_idx = place_monster_one(y, x, r_idx, 0, FALSE, status);
	if (m_allow_special) m_allow_special[r_idx] = FALSE;
	return m_idx;
}

s16b quest_place_named(int y, int x, cptr name, int status)
{
	return quest_place(y, x, test_monster_name(name), status);
}

int quest_count_sides(int max_status)
{
	int n = 0;
	for (int i = 1; i < m_max; i++) {
		const monster_type *m_ptr = &m_list[i];
		// Counts the sides up to a threshold: monsters of status -1, 0 and 2 with max_status 0
		// give 2.
		if (m_ptr->r_idx && m_ptr->status <= max_status) n++;
	}
	return n;
}

bool quest_race_dead(cptr name)
{
	int r_idx = test_monster_name(name);
	// A race whose max_num has dropped to 0 can no longer appear. An unknown name counts as not
	// dead.
	return r_idx > 0 && r_info[r_idx].max_num == 0;
}

bool quest_monster_carry(int m_idx, object_type *forge)
{
	monster_type *m_ptr = quest_monster(m_idx);
	// Checked before o_pop, so no object slot is taken for a monster that is not there.
	if (!m_ptr) return FALSE;
	s16b o_idx = o_pop();
	if (!o_idx) return FALSE;
	object_type *o_ptr = &o_list[o_idx];
	// The copy overwrites the whole record, so the holder and position fields have to be set after
	// it.
	object_copy(o_ptr, forge);
	o_ptr->held_m_idx = (s16b)m_idx;
	o_ptr->iy = o_ptr->ix = 0;
	// Pushes the object on the front of the monster's list: if it held 7 and the new one is 12,
	// then 12 points to 7 and the monster to 12. The old head must be read before it is replaced.
	o_ptr->next_o_idx = m_ptr->hold_o_idx;
	m_ptr->hold_o_idx = o_idx;
	return TRUE;
}

// ---- Rewards ----

bool quest_object_new(object_type *o_ptr, int tval, int sval)
{
	// Wiped before the lookup, so a caller's uninitialised object is empty rather than garbage
	// when this returns FALSE.
	object_wipe(o_ptr);
	int k_idx = lookup_kind(tval, sval);
	if (!k_idx) return FALSE;
	object_prep(o_ptr, k_idx);
	return TRUE;
}

void quest_object_know(object_type *o_ptr, byte ident)
{
	object_aware(o_ptr);
	object_known(o_ptr);
	o_ptr->ident |= ident;
}

void quest_give(object_type *o_ptr)
{
	// A full pack does not cost the player the reward: it lands on the floor nearby, and the
	// chance of -1 rules out breakage.
	if (inven_carry_okay(o_ptr)) (void)inven_carry(o_ptr, FALSE);
	else (void)drop_near(o_ptr, -1, py, px);
	p_ptr->notice |= (PN_COMBINE | PN_REORDER);
	p_ptr->window |= (PW_INVEN | PW_EQUIP | PW_PLAYER);
}

void quest_give_kind(int tval, int sval, int number, byte ident)
{
	object_type forge;
	if (!quest_object_new(&forge, tval, sval)) return;
	// Set after quest_object_new, whose object_prep would reset the count. It is kept in a byte,
	// so number must fit 0 to 255.
	forge.number = (byte)number;
	quest_object_know(&forge, ident);
	quest_give(&forge);
}

void quest_use_one(int item)
{
	// The order matters: the description shows the reduced count, and only then may an emptied
	// slot be removed, since that shifts later items and item would name another one.
	inven_item_increase(item, -1);
	inven_item_describe(item);
	(void)inven_item_optimize(item);
}

void quest_bldg_lines(byte attr, int row, cptr const *lines, int n)
{
	for (int i = 0; i < n; i++) c_put_str(attr, lines[i], row + i, 0);
}
