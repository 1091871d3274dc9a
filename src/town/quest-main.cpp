// The main line: the Necromancer of Dol Guldur, the One Ring, Sauron and
// Morgoth, one after another in the main chain slot; Morgoth's death wins
// the game.
#include <cstdio>

#include "core/clock.h"
#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/init2.h"
#include "map/cave.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object1.h"
#include "object/object2.h"
#include "object/pack.h"
#include "persist/files.h"
#include "player/birth.h"
#include "player/player.h"
#include "town/quest-aux.h"
#include "town/quest.h"

// Leads the player through four quests, each of which starts the next by setting the chain's slot
// and calling an init function. Deaths of the three lords are read from the race table, not from
// the monster that just died. The Ring quest sits in the middle and can end in two ways, by fire
// or by wearing it; both lead on to Sauron, but its final status later decides which ending and
// which dump line the player gets. A shared handler keeps a lord from appearing while the one
// before him lives.
#define RACE_NECRO 819
#define RACE_SAURON 860
#define RACE_MORGOTH 862
#define ART_ONE_RING 13
#define SV_RING_ONE 37
#define DUNGEON_SAURON 3
#define LEVEL_SAURON 99
#define STORE_GALADRIEL 23

// Not simply the opposite of race_dead: a race number outside the table is neither alive nor dead,
// so both give FALSE for it.
static bool race_alive(int r_idx)
{
	return r_idx > 0 && r_idx < max_r_idx && r_info[r_idx].max_num != 0;
}

static bool race_dead(int r_idx)
{
	return r_idx > 0 && r_idx < max_r_idx && r_info[r_idx].max_num == 0;
}

// Goes by the artifact number, so other rings do not match; null is allowed and gives FALSE.
static bool is_the_ring(const object_type *o_ptr)
{
	return o_ptr && o_ptr->name1 == ART_ONE_RING;
}

// Sauron becomes the quest of the chain, whichever way the Ring went.
static void start_sauron(void)
{
	// Slot and status are set before the init call, which adds the death handler only if
	// quest_active agrees.
	plots[PLOT_MAIN] = QUEST_SAURON;
	quest[QUEST_SAURON].status = QUEST_STATUS_TAKEN;
	quest_sauron_init_hook(QUEST_SAURON);
}

// n must be the number of strings in the array, as the pointer does not carry it.
static void yellow_lines(cptr const *lines, int n)
{
	for (int i = 0; i < n; i++) cmsg_print(TERM_YELLOW, lines[i]);
}

// ---- Shared: the lords wait for the one before them ----

static bool quest_main_monsters_hook(cptr fmt)
{
	// TRUE refuses the new monster. Sauron has to wait for the Necromancer's death and Morgoth for
	// Sauron's; other races pass.
	s32b r_idx = get_next_arg(fmt);
	if (r_idx == RACE_SAURON && race_alive(RACE_NECRO)) return TRUE;
	if (r_idx == RACE_MORGOTH && race_alive(RACE_SAURON)) return TRUE;
	return FALSE;
}

// ---- The Necromancer ----

static bool quest_necro_hook(cptr)
{
	// Runs at any monster's death, so the race table decides whether it was the one that matters.
	if (!race_dead(RACE_NECRO)) return FALSE;
	static cptr const lines[] = { "死霊術師の霊が肉体を離れ逃げ出してゆく…。", "どうやらあれは本当にサウロンだったようだ。",
		"ガラドリエルにできるだけ早く知らせなければ。" };
	yellow_lines(lines, 3);
	// Must be FINISHED for the next step: the Ring quest's move handler ignores Galadriel's door
	// while this status is FAILED or lower.
	quest[QUEST_NECRO].status = QUEST_STATUS_FINISHED;
	plots[PLOT_MAIN] = QUEST_ONE;
	quest_one_init_hook(QUEST_ONE);
	del_hook(HOOK_MONSTER_DEATH, quest_necro_hook);
	process_hooks_restart = 1;
	return FALSE;
}

// The death handler is needed only while the quest is active, but the guard on new monsters is
// registered in any state.
bool quest_necro_init_hook(int q_idx)
{
	if (quest_active(q_idx)) add_hook(HOOK_MONSTER_DEATH, quest_necro_hook, "necro_death");
	add_hook(HOOK_NEW_MONSTER, quest_main_monsters_hook, "main_new_monster");
	return FALSE;
}

// ---- The One Ring ----

static bool quest_one_move_hook(cptr fmt)
{
	s32b y = get_next_arg(fmt);
	s32b x = get_next_arg(fmt);
	if (quest[QUEST_ONE].status != QUEST_STATUS_UNTAKEN) return FALSE;
	if (quest[QUEST_NECRO].status <= QUEST_STATUS_FAILED) return FALSE;
	// Must come before cave[y][x] is looked at.
	if (!in_bounds_full(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	if (c_ptr->feat != FEAT_SHOP || c_ptr->special != STORE_GALADRIEL) return FALSE;

	static cptr const lines[] = {
		"ガラドリエルに会った。彼女は心を痛めているようだ。",
		"「ドル・グルドゥアに出没していたのはサウロンだったのですね…」",
		"「敵の勢力は力を強めています。モルゴスの元にたどり着くには彼の最も強力な」",
		"「召使であるサウロンを滅ぼさねばならないでしょう。しかし、サウロンの」",
		"「力の源は一つの指輪にあります。唯一の望みは指輪を見つけだし、破壊するこ」",
		"「とです。指輪はそなたを魅了するでしょう。しかし、決して指輪を指にはめて」",
		"「はなりませぬ。さもなければ指輪があなたを永遠に堕落させるでしょう」",
		"「指輪の破壊なくしてはサウロンの死は一時的なものにしかなりませぬ」",
		"「指輪を見いだしたなら、ダーンヴェルの99階、滅びの火口へ行き、」",
		"「その大いなる火に投げ込み指輪を破壊なさい」",
		"「わらわは指輪がどこにあるかは知りませぬ。中つ国中を探し求めなさい」",
		"「どこかにはそれを知るものいるでしょう」",
		"「忘れてはなりません。指輪は必ず滅びの火口の炎へ投げ込まねばならぬということを！」",
	};
	// The count is taken from the array itself, so lines can be added or removed without changing
	// a number.
	yellow_lines(lines, (int)(sizeof(lines) / sizeof(lines[0])));
	quest[QUEST_ONE].status = QUEST_STATUS_TAKEN;
	// Called a second time for this quest. The first call, with the quest untaken, added only the
	// move and dump handlers; now the ones that follow the Ring are added.
	quest_one_init_hook(QUEST_ONE);
	process_hooks_restart = 1;
	return TRUE;
}

// The bearers in the order they are tried, with the chance (out of 100)
// that each carried the Ring.
static const struct {
	cptr name;
	// A draw from 0 to 99 has to be lower than this, so 30 means 30 chances in 100.
	int below;
} ring_bearers[] = {
	{ "Sauron, the Sorcerer", 30 },
	{ "Ar-Pharazon the Golden", 10 },
	{ "Shelob, Spider of Darkness", 10 },
	{ "The Watcher in the Water", 10 },
	{ "Glaurung, Father of the Dragons", 10 },
	{ "Feagwath, the Undead Sorcerer", 10 },
};

static void ring_to_pack(void)
{
	object_type forge;
	if (!quest_object_new(&forge, TV_RING, SV_RING_ONE)) return;
	// Set before apply_magic, so that the call works on the artifact and not on a plain ring.
	forge.name1 = ART_ONE_RING;
	apply_magic(&forge, -1, TRUE, TRUE, TRUE);
	// The Ring is not the quest's before it was given out.
	if (forge.name1 != ART_ONE_RING) return;

	// A full pack gives up its last slot, the whole stack of it, so that the Ring is sure of a
	// place.
	if (inven_cnt >= INVEN_PACK) {
		int item = INVEN_PACK - 1;
		char o_name[160];
		// The description has to be made before the drop, which empties the slot.
		object_desc(o_name, &inventory[item], TRUE, 3);
		inven_drop(item, inventory[item].number, py, px, FALSE);
		cmsg_format(TERM_VIOLET, "背負い袋に空きを作るために%sを捨てたくなった。", o_name);
	}
	cmsg_print(TERM_VIOLET, "目の前にある金無垢の指輪を拾い上げたくてたまらなくなった。");
	(void)inven_carry(&forge, FALSE);
	p_ptr->notice |= (PN_COMBINE | PN_REORDER);
	p_ptr->window |= (PW_INVEN | PW_EQUIP);
}

static bool quest_one_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	// A count other than 0 means that the Ring already exists, so a second one is not handed out.
	// The range test guards the table.
	if (ART_ONE_RING >= max_a_idx || a_info[ART_ONE_RING].cur_num) return FALSE;
	if (quest[QUEST_ONE].status != QUEST_STATUS_TAKEN) return FALSE;
	const monster_type *m_ptr = quest_monster(m_idx);
	if (!m_ptr) return FALSE;
	for (const auto &b : ring_bearers) {
		// Drawn anew for each name on the list, before it is known whether the dead monster is
		// that bearer. The name is looked up only if the draw passes.
		int draw = (int)Rand_div(100);
		if (draw < b.below && m_ptr->r_idx == test_monster_name(b.name)) {
			ring_to_pack();
			break;
		}
	}
	return FALSE;
}

// Gives the warning when the Ring is identified. Unlike the drop and wield handlers, it does not
// rule out negative item numbers.
static bool quest_one_identify_hook(cptr fmt)
{
	s32b item = get_next_arg(fmt);
	if (quest[QUEST_ONE].status != QUEST_STATUS_TAKEN || !is_the_ring(quest_object(item))) return FALSE;
	static cptr const lines[] = { "ついに一つの指輪を見つけた。これこそサウロンの力の源であり、",
		"サウロンを滅ぼす鍵となるものだ。滅びの火口へ行き、指輪を破壊せよ。", "*決して*指にはめてはいけない。" };
	yellow_lines(lines, 3);
	return FALSE;
}

// Destroys the Ring only when it is dropped from the pack onto the great fire. Anywhere else FALSE
// lets it be dropped like any other object.
static bool quest_one_drop_hook(cptr fmt)
{
	s32b item = get_next_arg(fmt);
	if (quest[QUEST_ONE].status != QUEST_STATUS_TAKEN) return FALSE;
	if (item < 0 || !is_the_ring(quest_object(item))) return FALSE;
	if (cave[py][px].feat != FEAT_GREAT_FIRE) return FALSE;
	static cptr const lines[] = { "一つの指輪を#R大いなる火#yに投げ込んだ。", "指輪が灼熱の炎に灼かれてゆく。",
		"邪悪な力が弱まっていくようだ。", "今こそサウロンの捜索を始めるときだ！" };
	yellow_lines(lines, 4);
	// Takes away far more than the one Ring there is, so the count ends at nothing and the next
	// call can clear the slot.
	inven_item_increase(item, -99);
	(void)inven_item_optimize(item);
	quest[QUEST_ONE].status = QUEST_STATUS_FINISHED;
	start_sauron();
	process_hooks_restart = 1;
	// The Ring no longer exists, so the ordinary drop must not go on with this item.
	return TRUE;
}

// Three questions stand in the way, and a single no returns TRUE, which refuses the wielding and
// leaves the quest as it was. After three times yes the quest ends as FAILED_DONE.
static bool quest_one_wield_hook(cptr fmt)
{
	s32b item = get_next_arg(fmt);
	if (quest[QUEST_ONE].status != QUEST_STATUS_TAKEN) return FALSE;
	if (item < 0 || !is_the_ring(quest_object(item))) return FALSE;
	if (!get_check("身につけないように警告されたはずです。本気ですか？")) return TRUE;
	if (!get_check("身につけないように警告されたはずです。本当に本気ですか？")) return TRUE;
	if (!get_check("身につけないように警告されたはずです。本当に本当に本気ですか？")) return TRUE;
	cmsg_print(TERM_YELLOW, "指輪を指にはめると#D闇の力#yが魂を弱らせていくのを感じた。");
	cmsg_print(TERM_YELLOW, "指輪はしっかりと指にはまっている！");
	quest[QUEST_ONE].status = QUEST_STATUS_FAILED_DONE;
	start_sauron();
	process_hooks_restart = 1;
	// FALSE lets the wielding go on, so the Ring does end up on the finger.
	return FALSE;
}

// Puts Sauron on level 99 of the dungeon whenever that level is made while the Ring is still being
// sought.
static bool quest_one_gen_hook(cptr)
{
	if (quest[QUEST_ONE].status != QUEST_STATUS_TAKEN) return FALSE;
	if (dungeon_type != DUNGEON_SAURON || dun_level != LEVEL_SAURON) return FALSE;
	int y, x;
	// Keeps 3 grids away from the edges. If no grid is found, he is not placed and the level is
	// used without him.
	if (quest_find_grid(&y, &x, 3, cur_hgt - 4, 3, cur_wid - 4, FALSE))
		(void)place_monster_one(y, x, RACE_SAURON, 0, FALSE, MSTATUS_ENEMY);
	return FALSE;
}

static bool quest_one_dump_hook(cptr)
{
	if (!hook_file) return FALSE;
	if (quest[QUEST_ONE].status == QUEST_STATUS_FINISHED)
		std::fprintf(hook_file, "\n あなたは一つの指輪を破壊し、サウロンの力を弱めた。");
	else if (quest[QUEST_ONE].status == QUEST_STATUS_FAILED_DONE)
		std::fprintf(hook_file, "\n あなたは一つの指輪の邪悪な影響を受け、指輪を指にはめることにした。");
	return FALSE;
}

// An untaken quest needs only the move handler that starts it, and an active one needs those that
// follow the Ring. Once the quest is over, the dump line is all that remains to be registered.
bool quest_one_init_hook(int q_idx)
{
	if (quest_active(q_idx)) {
		add_hook(HOOK_LEVEL_END_GEN, quest_one_gen_hook, "one_gen");
		add_hook(HOOK_MONSTER_DEATH, quest_one_death_hook, "one_death");
		add_hook(HOOK_DROP, quest_one_drop_hook, "one_drop");
		add_hook(HOOK_WIELD, quest_one_wield_hook, "one_wield");
		add_hook(HOOK_IDENTIFY, quest_one_identify_hook, "one_id");
	} else if (quest[q_idx].status == QUEST_STATUS_UNTAKEN) {
		add_hook(HOOK_MOVE, quest_one_move_hook, "one_move");
	}
	add_hook(HOOK_CHAR_DUMP, quest_one_dump_hook, "one_dump");
	return FALSE;
}

// ---- Sauron ----

static bool quest_morgoth_hook(cptr);

// Closes Sauron's quest and opens Morgoth's at once, without a visit to anyone: the status is set
// to TAKEN here.
static bool quest_sauron_hook(cptr)
{
	if (!race_dead(RACE_SAURON)) return FALSE;
	cmsg_print(TERM_YELLOW, "よくやった！モルゴスを倒す日も近い…。");
	quest[QUEST_SAURON].status = QUEST_STATUS_FINISHED;
	quest[QUEST_MORGOTH].status = QUEST_STATUS_TAKEN;
	// Shown after the status is set, so the player reads about a quest that is already running.
	quest_describe(QUEST_MORGOTH);
	del_hook(HOOK_MONSTER_DEATH, quest_sauron_hook);
	add_hook(HOOK_MONSTER_DEATH, quest_morgoth_hook, "morgort_death");
	plots[PLOT_MAIN] = QUEST_MORGOTH;
	quest_morgoth_init_hook(QUEST_MORGOTH);
	process_hooks_restart = 1;
	return FALSE;
}

bool quest_sauron_init_hook(int q_idx)
{
	if (quest_active(q_idx)) add_hook(HOOK_MONSTER_DEATH, quest_sauron_hook, "sauron_death");
	add_hook(HOOK_NEW_MONSTER, quest_main_monsters_hook, "main_new_monster");
	return FALSE;
}

// ---- Morgoth ----

static bool quest_morgoth_hook(cptr)
{
	if (!race_dead(RACE_MORGOTH)) return FALSE;
	// Marks the game as won. Play goes on, and the closing text tells the player how to retire.
	total_winner = TRUE;
	quest[QUEST_MORGOTH].status = QUEST_STATUS_FINISHED;
	p_ptr->redraw |= PR_TITLE;
	// The Ring's fate picks the ending. FINISHED means that it was burnt; any other status, such
	// as FAILED_DONE after wearing it, leads to the dark one.
	if (quest[QUEST_ONE].status == QUEST_STATUS_FINISHED) {
		static cptr const lines[] = {
			"*** おめでとう ***",
			"あなたはモルゴスの忌まわしい霊をエアから追い払いました。清めの風がダンジョン",
			"を吹き抜け、モルゴスが倒れた場所の周囲から霧が消えてゆきます。",
			"あなたはヴァラールの感謝の気持ちと微かな哀しみを感じました。",
			"あなたの名は永遠に伝えられ、あなたの行いは永遠に伝説として残るでしょう。",
			"準備が整ったら引退(自殺コマンド)しても結構です。",
		};
		for (cptr line : lines) cmsg_print(TERM_L_GREEN, line);
	} else {
		static cptr const lines[] = {
			"*** おめでとう ***",
			"あなたはモルゴスをアルダから追放し、エアに平安をもたらしました。",
			"モルゴスの周囲から消えていく霧を眺めていると、あなたの心の中に",
			"ある考えが浮かびました。指輪をはめたあなたは周囲の冥界の霧を",
			"あつめると、その魅惑的な力を吸い込みました。",
			"あなたは永遠に恐れられ、全てはあなたの命ずるままになるでしょう。",
			"準備が整ったら引退(自殺コマンド)しても結構です。",
		};
		for (cptr line : lines) cmsg_print(TERM_VIOLET, line);
	}
	del_hook(HOOK_MONSTER_DEATH, quest_morgoth_hook);
	// Nothing follows Morgoth, so the main slot is left empty.
	plots[PLOT_MAIN] = 0;
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_morgoth_dump_hook(cptr)
{
	// Writes nothing before the victory, nor when there is no file to write to.
	if (!hook_file || quest[QUEST_MORGOTH].status < QUEST_STATUS_COMPLETED) return FALSE;
	// Makes the same choice as the ending did, so the dump agrees with what the player was shown.
	// Without a class record the title is left blank.
	if (quest[QUEST_ONE].status == QUEST_STATUS_FINISHED)
		std::fprintf(hook_file, "\n あなたはアルダを救い誉れ高き%sとなった。", sp_ptr ? sp_ptr->winner : "");
	else
		std::fprintf(hook_file, "\n あなたは新たな闇の力となり自由の民を支配した。");
	return FALSE;
}

// The dump line and the guard on new monsters are registered in any state, the death handler only
// while the quest is active.
bool quest_morgoth_init_hook(int q_idx)
{
	if (quest_active(q_idx)) add_hook(HOOK_MONSTER_DEATH, quest_morgoth_hook, "morgort_death");
	add_hook(HOOK_CHAR_DUMP, quest_morgoth_dump_hook, "morgoth_dump");
	add_hook(HOOK_NEW_MONSTER, quest_main_monsters_hook, "main_new_monster");
	return FALSE;
}
