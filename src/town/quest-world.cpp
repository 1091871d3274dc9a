// The quests found in the world, which no building hands out: the lost
// hobbit (his mother in Bree), Farmer Maggot's mushrooms (the farmer in
// Bree), the broken sword (identifying it) and the prisoner of Dol Guldur
// (the feeling of his level).
#include <cstdio>

#include "core/clock.h"
#include "core/defines.h"
#include "core/hooks.h"
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "core/z-util.h"
#include "data/init2.h"
#include "game/dungeon.h"
#include "core/option.h"
#include "map/cave.h"
#include "map/generate.h"
#include "monster/monster2.h"
#include "object/make.h"
#include "object/object2.h"
#include "object/pack.h"
#include "object/randart.h"
#include "persist/files.h"
#include "player/player.h"
#include "town/quest-aux.h"
#include "town/quest.h"

// Each quest has an init hook that rolls its numbers once, keeps them in the quest's data words
// and registers handlers to suit the current status. Those handlers react to talk, gifts,
// movement, deaths and level generation, and move the status on. Where a new stage needs more
// handlers, the quest's init hook is run again or the handler is added directly; handlers no
// longer needed are removed. A handler that changes the hook list this way also sets
// process_hooks_restart, since the list may be in the middle of being walked.
#define DUNGEON_HOBBIT 18
#define DUNGEON_THRAIN 23
#define BREE 1
#define SV_ROD_RECALL 3
#define SV_SCROLL_RECALL 11
#define SV_FOOD_MAGGOT 16
#define SV_SWORD_ANDURIL 17
#define SV_HELM_THRAIN 7
#define ART_NARSIL 164
#define ART_ANDURIL 83
#define STORE_ARAGORN 14

// A day of game turns.
#define HOBBIT_DELAY 115200

// Farmer Maggot's field.
#define FIELD_WILD_Y 21
#define FIELD_WILD_X 33
// Subtypes 1 to 18 of the food kind are drawn when the field is planted.
#define MUSHROOM_KINDS 18

// The count is passed by hand, so n must match the length of the array given.
static void yellow_lines(cptr const *lines, int n)
{
	for (int i = 0; i < n; i++) cmsg_print(TERM_YELLOW, lines[i]);
}

// A grid near the middle of the town for someone to wait on.
static void town_grid(int *y, int *x)
{
	(void)quest_find_grid(y, x, cur_hgt / 2 - 9, 20, cur_wid / 2 - 9, 20, TRUE);
}

// The flag small is set for the overland map, where the town itself is not laid out; dun_level
// must be 0 as well, since town_num alone does not say that the player is above ground.
static bool in_bree(s32b small)
{
	return !small && p_ptr->town_num == BREE && !dun_level;
}

// ---- The lost hobbit ----

static bool quest_hobbit_speak_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	cptr name = get_next_arg_str(fmt);
	// FALSE for any other monster, so that its speech is left to other handlers. For her the
	// answer is TRUE even when she has nothing left to ask.
	if (!quest_monster_is(m_idx, "Melinda Proudfoot")) return FALSE;
	if (quest[QUEST_HOBBIT].status <= QUEST_STATUS_TAKEN) msg_format("%^sはあなたに助けを求めている。", name ? name : "");
	return TRUE;
}

// The mother's talk follows the status: she hands out the quest, or repeats the plea while it is
// taken, rewards it once her son is home, and afterwards just gives thanks.
static bool quest_hobbit_chat_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (!quest_monster_is(m_idx, "Melinda Proudfoot")) return FALSE;
	quest_type *q_ptr = &quest[QUEST_HOBBIT];
	if (q_ptr->status <= QUEST_STATUS_TAKEN) {
		msg_print("ああ！ああ！");
		msg_print("かわいそうなマートン、マートンはどこに？あの子は恐ろしい迷宮の近くで");
		msg_print("遊んでいたのですが、それから行方がしれません。あの子を探してくださいませんか？");
		q_ptr->status = QUEST_STATUS_TAKEN;
		// The handlers for the gift and for the son's level are registered only while the quest is
		// active, so init runs again after the status changes. The level already rolled is kept,
		// because data[0] is no longer 0.
		quest_hobbit_init_hook(QUEST_HOBBIT);
		process_hooks_restart = 1;
	} else if (q_ptr->status == QUEST_STATUS_COMPLETED) {
		msg_print("マートンが戻ってきました。あなたが助けてくださったのですね。");
		msg_print("感謝の印にこれを受け取ってください。これは私の家族が高名な魔法使いに");
		msg_print("与えられたものですが、私が持っているよりあなたが持っている方が役に立つでしょう。");
		quest_give_kind(TV_ROD, SV_ROD_RECALL, 1, IDENT_STORE);
		q_ptr->status = QUEST_STATUS_FINISHED;
		del_hook(HOOK_MON_SPEAK, quest_hobbit_speak_hook);
		process_hooks_restart = 1;
		// Deleted last, as m_idx no longer names her after this.
		delete_monster_idx(m_idx);
	} else {
		msg_print("本当にありがとうございます。");
	}
	return TRUE;
}

// She appears in Bree until she has paid her reward, but not before a day has passed since the
// quest was rolled: with data[1] at 1000 she waits until turn 116200.
static bool quest_hobbit_town_gen_hook(cptr fmt)
{
	s32b small = get_next_arg(fmt);
	const quest_type *q_ptr = &quest[QUEST_HOBBIT];
	if (!in_bree(small) || q_ptr->status > QUEST_STATUS_COMPLETED) return FALSE;
	if (turn < q_ptr->data[1] + HOBBIT_DELAY) return FALSE;
	int y, x;
	town_grid(&y, &x);
	(void)quest_place_named(y, x, "Melinda Proudfoot", MSTATUS_ENEMY);
	return FALSE;
}

#define HOBBIT_GRID_TRIES 100

// Puts the son on the rolled level of his dungeon while the quest is taken. Once he has gone home
// the status is COMPLETED and he is not placed again.
static bool quest_hobbit_gen_hook(cptr)
{
	const quest_type *q_ptr = &quest[QUEST_HOBBIT];
	if (q_ptr->status != QUEST_STATUS_TAKEN || dungeon_type != DUNGEON_HOBBIT || dun_level != q_ptr->data[0]) return FALSE;
	// Deep water and lava are floor but refuse him: another grid then.
	for (int tries = 0; tries < HOBBIT_GRID_TRIES; tries++) {
		int y, x;
		// No grid at all ends the search at once, whereas a grid that refuses him leads to another
		// try.
		if (!quest_find_grid(&y, &x, 3, cur_hgt - 4, 3, cur_wid - 4, FALSE)) break;
		if (quest_place_named(y, x, "Merton Proudfoot, the lost hobbit", MSTATUS_FRIEND)) break;
	}
	return FALSE;
}

// Wants a scroll of recall from the pack itself; the range test shuts out worn items and negative
// numbers. Any other gift returns FALSE with nothing used up.
static bool quest_hobbit_give_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	s32b item = get_next_arg(fmt);
	if (!quest_monster_is(m_idx, "Merton Proudfoot, the lost hobbit")) return FALSE;
	const object_type *o_ptr = (item >= 0 && item < INVEN_PACK) ? quest_object(item) : nullptr;
	if (!o_ptr || o_ptr->tval != TV_SCROLL || o_ptr->sval != SV_SCROLL_RECALL) return FALSE;
	msg_print("ありがとう、気高いお方。");
	msg_print("足高家のマートンは巻物を読み、安全な我が家へと帰還した。");
	delete_monster_idx(m_idx);
	quest_use_one(item);
	// COMPLETED and not FINISHED, because the mother still owes the reward and her chat handler
	// waits for this status.
	quest[QUEST_HOBBIT].status = QUEST_STATUS_COMPLETED;
	del_hook(HOOK_GIVE, quest_hobbit_give_hook);
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_hobbit_dump_hook(cptr)
{
	if (hook_file && quest[QUEST_HOBBIT].status >= QUEST_STATUS_COMPLETED)
		std::fprintf(hook_file, "\n あなたは若いホビットを恐ろしい運命から救い出した。");
	return FALSE;
}

bool quest_hobbit_init_hook(int q_idx)
{
	s32b *data = quest[q_idx].data;
	// A zero level means the quest has not been rolled yet. The level falls between 26 and 34, and
	// the turn kept beside it starts the mother's delay.
	if (!data[0]) {
		data[0] = 26 + (s32b)Rand_div(9);
		data[1] = turn;
		if (wizard) message_add(MESSAGE_GAME, format("Hobbit level %d", (int)data[0]), TERM_WHITE);
	}
	if (quest_active(q_idx)) {
		add_hook(HOOK_GIVE, quest_hobbit_give_hook, "hobbit_give");
		add_hook(HOOK_GEN_LEVEL, quest_hobbit_gen_hook, "hobbit_gen");
	}
	// The mother must be found while the quest is still untaken, since she is the one who gives
	// it; the son's handlers above can wait until it is active.
	if (quest_active(q_idx) || quest[q_idx].status == QUEST_STATUS_UNTAKEN) {
		add_hook(HOOK_WILD_GEN, quest_hobbit_town_gen_hook, "hobbit_town_gen");
		add_hook(HOOK_CHAT, quest_hobbit_chat_hook, "hobbit_chat");
		add_hook(HOOK_MON_SPEAK, quest_hobbit_speak_hook, "hobbit_speak");
	}
	add_hook(HOOK_CHAR_DUMP, quest_hobbit_dump_hook, "hobbit_dump");
	return FALSE;
}

// ---- The mushrooms ----

static cptr const maggot_dogs[] = { "Grip, Farmer Maggot's dog", "Wolf, Farmer Maggot's dog", "Fang, Farmer Maggot's dog" };

// One dead dog out of the three is enough.
static bool a_dog_is_dead(void)
{
	for (cptr dog : maggot_dogs)
		if (quest_race_dead(dog)) return TRUE;
	return FALSE;
}

// data[0] counts mushrooms delivered and data[1] those asked for: 10 asked and 3 delivered leave
// 7. Mushrooms still in the pack count as wanted.
static s32b mushrooms_wanted(void)
{
	const s32b *data = quest[QUEST_SHROOM].data;
	return data[1] - data[0];
}

// Declared ahead because dog_failure has to name both handlers in order to remove them.
static bool quest_shroom_give_hook(cptr fmt);
static bool quest_shroom_speak_hook(cptr fmt);

// A dead dog ends the quest for good when the farmer hears of it.
static void dog_failure(bool stop_speaking, int m_idx)
{
	quest[QUEST_SHROOM].status = QUEST_STATUS_FAILED_DONE;
	msg_print("わしの犬！かわいそうなわしの犬...");
	msg_print("殺し屋め！わしの前から消えちまえ！");
	delete_monster_idx(m_idx);
	del_hook(HOOK_GIVE, quest_shroom_give_hook);
	if (stop_speaking) del_hook(HOOK_MON_SPEAK, quest_shroom_speak_hook);
	process_hooks_restart = 1;
}

// What the farmer says once the quest is under way.
static void maggot_says(int m_idx)
{
	// The dogs matter here only while the quest is taken. After dog_failure the farmer is gone, so
	// m_idx must not be used again.
	if (quest[QUEST_SHROOM].status == QUEST_STATUS_TAKEN && a_dog_is_dead()) dog_failure(TRUE, m_idx);
	else msg_format("茸はあと%d本残っとるぞ！", (int)mushrooms_wanted());
}

static bool quest_shroom_speak_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	cptr name = get_next_arg_str(fmt);
	if (!quest_monster_is(m_idx, "Farmer Maggot")) return FALSE;
	if (quest[QUEST_SHROOM].status == QUEST_STATUS_UNTAKEN) msg_format("%^sが助けを求めている。", name ? name : "");
	else maggot_says(m_idx);
	return TRUE;
}

static bool quest_shroom_chat_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (!quest_monster_is(m_idx, "Farmer Maggot")) return FALSE;
	// Past the untaken stage a chat goes the same way as his own speech, so either one can bring
	// out the news of a dead dog.
	if (quest[QUEST_SHROOM].status != QUEST_STATUS_UNTAKEN) {
		maggot_says(m_idx);
		return TRUE;
	}
	msg_print("わしの茸、わしの茸が!");
	msg_print("雨が、暗く恐ろしい雨が降り始めたせいで、わしは家へ戻らにゃならんかった。");
	msg_print("ところが戻ってみると犬どもがみんな狂っちまってわしを畠に近づかせてくれん。");
	msg_print("わしのかわりにブリーの西の畠に行って茸を全部持ってきてくれんかね？");
	msg_print("すまんが、わしのかわいい犬どもは傷つけんようにしてくれ。");
	msg_print("じゃが気をつけるんじゃぞ。狂った犬どもはすばしこくて、畠に入る者には誰にでも噛みつきよる。");
	quest[QUEST_SHROOM].status = QUEST_STATUS_TAKEN;
	// Adds the gift and dog-death handlers, which init leaves out until the quest is active; the
	// number of mushrooms stays as first rolled.
	quest_shroom_init_hook(QUEST_SHROOM);
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_shroom_give_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	s32b item = get_next_arg(fmt);
	if (!quest_monster_is(m_idx, "Farmer Maggot")) return FALSE;
	// Checked before the gift is looked at, so offering him anything at all after a dog has died
	// ends the quest and uses up nothing.
	if (a_dog_is_dead()) {
		dog_failure(FALSE, m_idx);
		return TRUE;
	}
	const object_type *o_ptr = (item >= 0 && item < INVEN_PACK) ? quest_object(item) : nullptr;
	// A pval2 of 1 is the mark build_the_field puts on its mushrooms; food from elsewhere lacks it
	// and is refused.
	if (!o_ptr || o_ptr->tval != TV_FOOD || o_ptr->pval2 != 1) return FALSE;

	s32b *data = quest[QUEST_SHROOM].data;
	data[0]++;
	// The mushroom leaves the pack before anything joins it, so the slot
	// still names the mushroom.
	quest_use_one(item);
	if (data[0] < data[1]) {
		msg_format("ああ、ありがとうよ。だが茸はあと%d本残っとるぞ！", (int)mushrooms_wanted());
		return TRUE;
	}
	msg_print("ああ、ありがとうよ。");
	msg_print("これを受け取ってくれ！");
	msg_print("マゴットじいさんは家へ帰っていった。");
	object_type forge;
	if (quest_object_new(&forge, TV_FOOD, SV_FOOD_MAGGOT)) {
		// Between 15 and 20 of them. The discount is a percentage, so 100 takes off the whole
		// price.
		forge.number = (byte)(15 + Rand_div(6));
		forge.discount = 100;
		quest_object_know(&forge, IDENT_STORE);
		quest_give(&forge);
	}
	delete_monster_idx(m_idx);
	quest[QUEST_SHROOM].status = QUEST_STATUS_FINISHED;
	del_hook(HOOK_GIVE, quest_shroom_give_hook);
	process_hooks_restart = 1;
	return TRUE;
}

// Gives the message and leaves the status alone. The failure comes later, when the farmer is
// spoken to or given something and a_dog_is_dead looks the dogs up.
static bool quest_shroom_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	if (quest[QUEST_SHROOM].status > QUEST_STATUS_COMPLETED) return FALSE;
	for (cptr dog : maggot_dogs) {
		if (!quest_monster_is(m_idx, dog)) continue;
		msg_print("犬は最後に一声上げると草の上に倒れて死んだ。");
		break;
	}
	return FALSE;
}

// A grid of the field, drawn row then column.
static void field_grid(int *y, int *x)
{
	*y = cur_hgt / 2 - 5 + (int)Rand_div(11);
	*x = cur_wid / 2 - 7 + (int)Rand_div(15);
}

static void build_the_field(void)
{
	// Eleven rows by fifteen columns around the middle, the same block field_grid draws from: a
	// height of 66 gives rows 28 to 38. The ground is laid before the mushrooms and dogs are put
	// on it.
	for (int y = cur_hgt / 2 - 5; y <= cur_hgt / 2 + 5; y++)
		for (int x = cur_wid / 2 - 7; x <= cur_wid / 2 + 7; x++)
			if (in_bounds_inner(y, x)) cave_set_feat(y, x, FEAT_FIELD);

	// Plants as many as are still to be delivered, so a later visit after 3 of 10 finds 7.
	for (s32b i = 0; i < mushrooms_wanted(); i++) {
		object_type forge;
		if (!quest_object_new(&forge, TV_FOOD, 1 + (int)Rand_div(MUSHROOM_KINDS))) continue;
		forge.pval2 = 1;
		int y, x;
		field_grid(&y, &x);
		(void)drop_near(&forge, -1, y, x);
	}
	for (cptr dog : maggot_dogs) {
		int y, x;
		field_grid(&y, &x);
		(void)quest_place_named(y, x, dog, MSTATUS_ENEMY);
	}
	msg_print("狂ったような吠え声が聞こえる。");
}

static bool quest_shroom_town_gen_hook(cptr fmt)
{
	s32b small = get_next_arg(fmt);
	if (dun_level) return FALSE;
	// The field the farmer sends the player to stands out on the overland
	// map, a field of its own that look names.
	if (small) {
		// The same coordinates serve as the grid on the overland map and as the wilderness
		// position tested below, so the marked spot and the field built there agree.
		if (quest[QUEST_SHROOM].status == QUEST_STATUS_TAKEN && in_bounds_full(FIELD_WILD_Y, FIELD_WILD_X))
			cave[FIELD_WILD_Y][FIELD_WILD_X].feat = FEAT_MAGGOT_FIELD;
		return FALSE;
	}
	if (p_ptr->wilderness_y == FIELD_WILD_Y && p_ptr->wilderness_x == FIELD_WILD_X) build_the_field();

	int hour = bst(TIME_HOUR, turn);
	// The farmer stands in Bree from the hour of 6 through the hour of 17, and stays away at night
	// and once the quest has ended.
	if (in_bree(small) && hour >= 6 && hour <= 17 && quest[QUEST_SHROOM].status <= QUEST_STATUS_COMPLETED) {
		int y, x;
		town_grid(&y, &x);
		(void)quest_place_named(y, x, "Farmer Maggot", MSTATUS_ENEMY);
	}
	return FALSE;
}

bool quest_shroom_init_hook(int q_idx)
{
	s32b *data = quest[q_idx].data;
	// Tests the number asked for and not the number delivered, which is rightly 0 at the start of
	// a quest already rolled. The roll gives 7 to 14.
	if (!data[1]) {
		data[0] = 0;
		data[1] = 7 + (s32b)Rand_div(8);
		if (wizard) message_add(MESSAGE_GAME, format("Shrooms number %d", (int)data[1]), TERM_WHITE);
	}
	if (quest_active(q_idx)) {
		add_hook(HOOK_MONSTER_DEATH, quest_shroom_death_hook, "shroom_death");
		add_hook(HOOK_GIVE, quest_shroom_give_hook, "shroom_give");
	}
	if (quest_active(q_idx) || quest[q_idx].status == QUEST_STATUS_UNTAKEN) {
		add_hook(HOOK_WILD_GEN, quest_shroom_town_gen_hook, "shroom_town_gen");
		add_hook(HOOK_CHAT, quest_shroom_chat_hook, "shroom_chat");
		add_hook(HOOK_MON_SPEAK, quest_shroom_speak_hook, "shroom_speak");
	}
	return FALSE;
}

// ---- The broken sword ----

static bool quest_narsil_move_hook(cptr fmt);

// Starts the quest when the broken sword is identified, shows those description lines that are not
// empty, and swaps this handler for the one that waits at the shop.
static bool quest_narsil_identify_hook(cptr fmt)
{
	s32b item = get_next_arg(fmt);
	const object_type *o_ptr = quest_object(item);
	if (quest[QUEST_NARSIL].status != QUEST_STATUS_UNTAKEN || !o_ptr || o_ptr->name1 != ART_NARSIL) return FALSE;
	quest[QUEST_NARSIL].status = QUEST_STATUS_TAKEN;
	for (int i = 0; i < 5; i++)
		if (quest[QUEST_NARSIL].desc[i][0]) cmsg_print(TERM_YELLOW, quest[QUEST_NARSIL].desc[i]);
	add_hook(HOOK_MOVE, quest_narsil_move_hook, "narsil_move");
	del_hook(HOOK_IDENTIFY, quest_narsil_identify_hook);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_narsil_move_hook(cptr fmt)
{
	s32b y = get_next_arg(fmt);
	s32b x = get_next_arg(fmt);
	if (quest[QUEST_NARSIL].status != QUEST_STATUS_TAKEN || !in_bounds_full(y, x)) return FALSE;
	// Shop entrances share one feature, and the special field tells which shop it is.
	if (cave[y][x].feat != FEAT_SHOP || cave[y][x].special != STORE_ARAGORN) return FALSE;
	int item = -1;
	// Goes through the worn slots as well as the pack, so the sword may be in hand. The first
	// match wins.
	for (int i = 0; i < INVEN_TOTAL && item < 0; i++)
		if (inventory[i].k_idx && inventory[i].name1 == ART_NARSIL) item = i;
	if (item < 0) return FALSE;

	static cptr const words[] = { "折れたる剣が見つかったと聞いてはいましたが", "噂にすぎないと思っていました…今までは。",
		"あなたが持つ剣こそまことに折れたる剣です。", "私がこの剣を鍛え直しましょう…。" };
	yellow_lines(words, 4);
	cmsg_print(TERM_L_BLUE, "山荘の主は部屋を離れ、数時間の後、戻ってきた。");
	cmsg_print(TERM_YELLOW, "これこそアンドゥリル、かつて鍛えられ、今また鍛え直されし剣です。");
	cmsg_print(TERM_YELLOW, "これをお持ちなさい。きっと探索において必要とするでしょう。");

	object_type forge;
	if (quest_object_new(&forge, TV_SWORD, SV_SWORD_ANDURIL)) {
		// The artifact number is set before apply_magic, so that the call works on this artifact
		// and not on a plain sword.
		forge.name1 = ART_ANDURIL;
		apply_magic(&forge, -1, TRUE, TRUE, TRUE);
		quest_object_know(&forge, 0);
		// Copied over the old sword in its own slot, so a wielded blade stays wielded and no free
		// slot is needed.
		object_copy(&inventory[item], &forge);
		inven_item_describe(item);
		(void)inven_item_optimize(item);
	}
	// A reforged blade in hand changes what the player fights with.
	p_ptr->update |= PU_BONUS;
	p_ptr->window |= (PW_INVEN | PW_EQUIP | PW_PLAYER);
	quest[QUEST_NARSIL].status = QUEST_STATUS_FINISHED;
	del_hook(HOOK_MOVE, quest_narsil_move_hook);
	process_hooks_restart = 1;
	return TRUE;
}

static bool quest_narsil_dump_hook(cptr)
{
	if (hook_file && quest[QUEST_NARSIL].status >= QUEST_STATUS_COMPLETED)
		std::fprintf(hook_file, "\n 折れたる剣は今や鍛え直された。");
	return FALSE;
}

bool quest_narsil_init_hook(int q_idx)
{
	// One handler at a time: the shop while the quest is active, identification while it is
	// untaken. Once it has ended, just the dump line is left.
	if (quest_active(q_idx)) add_hook(HOOK_MOVE, quest_narsil_move_hook, "narsil_move");
	else if (quest[q_idx].status == QUEST_STATUS_UNTAKEN) add_hook(HOOK_IDENTIFY, quest_narsil_identify_hook, "narsil_id");
	add_hook(HOOK_CHAR_DUMP, quest_narsil_dump_hook, "narsil_dump");
	return FALSE;
}

// ---- The prisoner of Dol Guldur ----

static bool on_prison_level(void)
{
	// A data[0] of 0 means no level has been rolled; without that test level 0 would match it.
	return dungeon_type == DUNGEON_THRAIN && quest[QUEST_THRAIN].data[0] && dun_level == quest[QUEST_THRAIN].data[0];
}

// Forgets the room and the guards killed but keeps the rolled level in data[0]. Both guards
// therefore have to fall on the same visit.
static bool quest_thrain_turn_hook(cptr)
{
	quest[QUEST_THRAIN].data[1] = 0;
	quest[QUEST_THRAIN].data[2] = 0;
	return FALSE;
}

static bool quest_thrain_feeling_hook(cptr)
{
	if (!on_prison_level() || quest[QUEST_THRAIN].status != QUEST_STATUS_UNTAKEN) return FALSE;
	cmsg_print(TERM_YELLOW, "何者かが拷問を受けて叫び声をあげるのが聞こえた。");
	quest[QUEST_THRAIN].status = QUEST_STATUS_TAKEN;
	// The movement handler, which uncovers the prison, is registered only for an active quest, so
	// init runs again now that the status is TAKEN.
	quest_thrain_init_hook(QUEST_THRAIN);
	process_hooks_restart = 1;
	return FALSE;
}

static bool quest_thrain_gen_hook(cptr fmt)
{
	s32b by0 = get_next_arg(fmt);
	s32b bx0 = get_next_arg(fmt);
	quest_type *q_ptr = &quest[QUEST_THRAIN];
	if (!on_prison_level() || q_ptr->data[1] || !quest_active(QUEST_THRAIN)) return FALSE;

	int y1, x1, ey, ex;
	if (!quest_map_room("thrain.map", by0, bx0, &y1, &x1, &ey, &ex)) return FALSE;

	int thrain = test_monster_name("Thrain, the King Under the Mountain");
	int dwar = test_monster_name("Dwar, Dog Lord of Waw");
	int hoarmurath = test_monster_name("Hoarmurath of Dir");
	for (int y = y1; y < ey; y++) {
		for (int x = x1; x < ex; x++) {
			if (!in_bounds_full(y, x)) continue;
			cave_grid *c_ptr = &cave[y][x];
			// CAVE_FREE ties these grids to the prison; the two functions that uncover it look for
			// this flag together with the false wall.
			c_ptr->info |= (CAVE_FREE | CAVE_IN_ROOM | CAVE_VAULT);
			// The marker is the prisoner's place. He is neutral, unlike the princess's captors,
			// who are put on their markers as enemies.
			if (c_ptr->feat == FEAT_MARKER) (void)quest_place(y, x, thrain, MSTATUS_NEUTRAL);
			if (!c_ptr->m_idx) continue;
			monster_type *m_ptr = &m_list[c_ptr->m_idx];
			// The two guards come with the map, so they are picked out by race among the monsters
			// standing there and marked afterwards.
			if (m_ptr->r_idx == dwar || m_ptr->r_idx == hoarmurath) m_ptr->mflag |= MFLAG_QUEST;
		}
	}
	q_ptr->data[1] = 1;
	return TRUE;
}

// The false walls of the prison show what they are.
static void reveal_prison(void)
{
	cmsg_print(TERM_YELLOW, "部屋を隠していた魔法が消え失せた。");
	for (int y = 0; y < cur_hgt; y++) {
		for (int x = 0; x < cur_wid; x++) {
			cave_grid *c_ptr = &cave[y][x];
			// Both tests are needed: the flag covers the whole prison, open grids included, and
			// the false look alone could belong to something else. Each changed grid is redrawn at
			// once.
			if (c_ptr->mimic != FEAT_PERM_INNER || !(c_ptr->info & CAVE_FREE)) continue;
			c_ptr->mimic = 0;
			lite_spot(y, x);
		}
	}
}

static bool quest_thrain_move_hook(cptr fmt)
{
	s32b y = get_next_arg(fmt);
	s32b x = get_next_arg(fmt);
	if (!on_prison_level() || !quest_active(QUEST_THRAIN) || !in_bounds_full(y, x)) return FALSE;
	const cave_grid *c_ptr = &cave[y][x];
	// Heading for one false wall uncovers them all. Their mimic is 0 from then on, so this does
	// not fire for them again, and FALSE lets the step go on.
	if ((c_ptr->info & CAVE_FREE) && c_ptr->mimic == FEAT_PERM_INNER) reveal_prison();
	return FALSE;
}

static bool quest_thrain_death_hook(cptr fmt)
{
	s32b m_idx = get_next_arg(fmt);
	quest_type *q_ptr = &quest[QUEST_THRAIN];
	if (q_ptr->status > QUEST_STATUS_FAILED) return FALSE;
	if (!quest_monster_is(m_idx, "Dwar, Dog Lord of Waw") && !quest_monster_is(m_idx, "Hoarmurath of Dir")) return FALSE;
	// The first guard to die just raises the count to 1; the second brings it to 2 and ends the
	// quest.
	if (++q_ptr->data[2] < 2) return FALSE;

	reveal_prison();
	q_ptr->status = QUEST_STATUS_FINISHED;
	static cptr const words[] = { "スラインが話かけてきた:", "「ああ、やっと助けに来てくれたな。しかし…わしはもう手遅れのようじゃ。",
		"だが、そなたの務めはまだ終らぬぞ。かの死霊術師の正体は冥王すなわち", "サウロンだったのじゃ！奴めはドゥリンの指輪を奪い、わしを拷問に",
		"かけおった…。あぁっ…どうかわしの仇を討ってくれ！'" };
	yellow_lines(words, 5);

	int thrain = test_monster_name("Thrain, the King Under the Mountain");
	for (int i = m_max - 1; i >= 1; i--) {
		const monster_type *m_ptr = &m_list[i];
		// A failed name lookup gives 0, which must not be compared with the race of an unused
		// entry in m_list.
		if (!thrain || m_ptr->r_idx != thrain) continue;
		// Saved before the deletion, because the helm has to fall where he stood.
		int y = m_ptr->fy, x = m_ptr->fx;
		delete_monster_idx(i);
		quest_clear_block(y, x);
		object_type forge;
		if (quest_object_new(&forge, TV_HELM, SV_HELM_THRAIN)) {
			(void)create_artifact(&forge, FALSE, FALSE);
			// Set after create_artifact, so that this name is the one the helm keeps.
			forge.art_name = (u16b)quark_add("山の下の王スラインの");
			(void)drop_near(&forge, -1, y, x);
		}
		break;
	}
	del_hook(HOOK_MONSTER_DEATH, quest_thrain_death_hook);
	process_hooks_restart = 1;
	return FALSE;
}

bool quest_thrain_init_hook(int q_idx)
{
	s32b *data = quest[q_idx].data;
	if (!data[0] && DUNGEON_THRAIN < max_d_idx) {
		// With ends 10 and 15 the roll gives 11 to 14; with 10 and 11 there is no level between
		// them and it gives 11.
		int lo = d_info[DUNGEON_THRAIN].mindepth, hi = d_info[DUNGEON_THRAIN].maxdepth;
		// Strictly between the dungeon's ends when there is room, else its
		// deepest level: never outside it.
		data[0] = (hi - lo >= 2) ? lo + 1 + (s32b)Rand_div(hi - lo - 1) : hi;
		if (wizard) message_add(MESSAGE_GAME, format("Thrain lvl %d", (int)data[0]), TERM_WHITE);
	}
	if (quest_active(q_idx)) add_hook(HOOK_MOVE, quest_thrain_move_hook, "thrain_move");
	// The generation, feeling and death handlers are needed even while the quest is untaken, since
	// it is the feeling of the level that starts it.
	if (quest[q_idx].status <= QUEST_STATUS_FAILED) {
		add_hook(HOOK_LEVEL_REGEN, quest_thrain_turn_hook, "thrain_regen_lvl");
		add_hook(HOOK_NEW_LEVEL, quest_thrain_turn_hook, "thrain_new_lvl");
		add_hook(HOOK_BUILD_ROOM1, quest_thrain_gen_hook, "thrain_gen");
		add_hook(HOOK_FEELING, quest_thrain_feeling_hook, "thrain_feel");
		add_hook(HOOK_MONSTER_DEATH, quest_thrain_death_hook, "thrain_death");
	}
	return FALSE;
}
