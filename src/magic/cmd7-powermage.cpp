// The power mage's random spells: the rows of their shapes and elements,
// the maker of a new spell, the names, the failure chance, the two-step
// menu (groups of ten, then a spell, renaming and describing on the way) and
// the command that casts one.
#include "magic/cmd7.h"

#include <cstring>

#include "core/defines.h"
#include "core/message.h"
#include "core/option.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-rand.h"
#include "core/z-term.h"
#include "data/randline.h"
#include "effects/spells1.h"
#include "effects/spells2.h"
#include "game/dungeon.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "player/player.h"
#include "player/target.h"

#define ESCAPE 27

s16b spell_num;
random_spell_entry random_spells[MAX_RANDOM_SPELLS];

// The elements of every shape, and the ones that change the dungeon (blasts
// always, area spells now and then).
// clang-format off
static const byte attack_types[25] = {
	GF_ARROW, GF_MISSILE, GF_MANA, GF_WATER, GF_PLASMA, GF_METEOR, GF_ICE, GF_GRAVITY, GF_INERTIA, GF_FORCE,
	GF_TIME, GF_ACID, GF_ELEC, GF_FIRE, GF_COLD, GF_POIS, GF_LITE, GF_DARK, GF_CONFUSION, GF_SOUND,
	GF_SHARDS, GF_NEXUS, GF_NETHER, GF_CHAOS, GF_DISENCHANT,
};
static const byte destructive_attack_types[10] = {
	GF_KILL_WALL, GF_KILL_WALL, GF_KILL_WALL, GF_STONE_WALL, GF_STONE_WALL, GF_STONE_WALL,
	GF_DESTRUCTION, GF_DESTRUCTION, GF_DESTRUCTION, GF_DESTRUCTION,
};
// clang-format on

// ---- Shapes ----

// How a shape sets the radius from the rolled dice and sides.
enum spell_radius_rule {
	RADIUS_NONE,
	RADIUS_DICE, // a ball: the dice are its radius and the sides its fixed damage
	RADIUS_THIRD, // sides / 3
	RADIUS_THIRD_MIN4, // sides / 3, raised to 4 when 3 or less
};

struct spell_shape_row {
	int max_r; // the shape of a roll of 1..100 up to this
	u32b flag;
	spell_radius_rule radius;
	int destructive; // in 100, the chance of a dungeon-changing element
};

// clang-format off
static const spell_shape_row spell_shapes[] = {
	{  24, PROJECT_STOP,          RADIUS_NONE,       0 },   // bolt
	{  49, PROJECT_BEAM,          RADIUS_NONE,       0 },   // beam
	{  75, PROJECT_STOP,          RADIUS_DICE,       0 },   // ball
	{  82, PROJECT_BLAST,         RADIUS_THIRD,      100 }, // blast
	{  89, PROJECT_METEOR_SHOWER, RADIUS_THIRD_MIN4, 25 },  // area
	{ 100, PROJECT_VIEWABLE,      RADIUS_NONE,       0 },   // view
};
// clang-format on
#define SPELL_SHAPES ((int)(sizeof(spell_shapes) / sizeof(spell_shapes[0])))

// The shape of the roll; a level-1 spell is always a bolt.
static const spell_shape_row *spell_shape_of(int lev, int r)
{
	if (lev == 1) return &spell_shapes[0];
	for (int i = 0; i < SPELL_SHAPES; i++)
		if (r <= spell_shapes[i].max_r) return &spell_shapes[i];
	return &spell_shapes[SPELL_SHAPES - 1];
}

static byte spell_element(const spell_shape_row *shape)
{
	bool destructive = shape->destructive >= 100 || (shape->destructive > 0 && Rand_div(100) < shape->destructive);
	if (destructive) return destructive_attack_types[Rand_div(10)];
	return attack_types[Rand_div(25)];
}

// ---- Names ----

struct attack_word_row {
	int gf;
	cptr word;
};

// clang-format off
static const attack_word_row attack_words[] = {
	{ GF_ELEC, "サンダー" },        { GF_POIS, "毒" },            { GF_ACID, "酸" },
	{ GF_COLD, "冷気" },            { GF_FIRE, "炎" },            { GF_MISSILE, "マジック・ミサイル" },
	{ GF_ARROW, "矢" },             { GF_PLASMA, "プラズマ" },    { GF_WATER, "水" },
	{ GF_LITE, "純粋な光" },        { GF_DARK, "純粋な闇" },      { GF_LITE_WEAK, "光" },
	{ GF_DARK_WEAK, "闇" },         { GF_SHARDS, "破片" },        { GF_SOUND, "轟音" },
	{ GF_CONFUSION, "混乱" },       { GF_FORCE, "フォース" },     { GF_INERTIA, "慣性" },
	{ GF_MANA, "魔力" },            { GF_METEOR, "隕石" },        { GF_ICE, "氷" },
	{ GF_CHAOS, "カオス" },         { GF_NETHER, "地獄" },        { GF_DISENCHANT, "劣化" },
	{ GF_NEXUS, "因果混乱" },       { GF_TIME, "時間" },          { GF_GRAVITY, "重力" },
	{ GF_KILL_WALL, "壁破壊" },     { GF_KILL_DOOR, "ドア破壊" }, { GF_KILL_TRAP, "罠破壊" },
	{ GF_MAKE_DOOR, "ドア作成" },   { GF_MAKE_TRAP, "罠作成" },   { GF_STONE_WALL, "壁作成" },
	{ GF_DESTRUCTION, "破壊" },
};
// clang-format on

// The element word of the projection type (the names hold at most 30
// bytes, so the out buffer needs no more).
void describe_attack_fully(int gf, char *out)
{
	for (const auto &row : attack_words) {
		if (row.gf != gf) continue;
		std::strcpy(out, row.word);
		return;
	}
	std::strcpy(out, "何か未知のもの");
}

static cptr spell_shape_word(const random_spell_entry *s)
{
	if ((s->flags & PROJECT_STOP) && !s->radius) return "ボルト";
	if (s->flags & PROJECT_BEAM) return "光線";
	if (s->flags & PROJECT_STOP) return "ボール";
	if (s->flags & PROJECT_BLAST) return "衝撃";
	if (s->flags & PROJECT_METEOR_SHOWER) return "Area";
	if (s->flags & PROJECT_VIEWABLE) return "View";
	return "???";
}

void name_spell(random_spell_entry *s)
{
	char element[32];
	describe_attack_fully(s->gf, element);
	// The longest shape and element words make 27 bytes: no character is cut.
	strnfmt(s->name, sizeof(s->name), "%s - %s", spell_shape_word(s), element);
}

// ---- Making one ----

// The largest power, dice and sides a spell is made with.
#define SPELL_POWER_MAX 14
#define SPELL_DICE_MAX 10
#define SPELL_SIDES_MAX 100

void random_spell_cut(random_spell_entry *s)
{
	// A ball's radius is its dice and its dice its sides; the other shapes
	// take a third of the sides.
	const int mana_max = PY_MAX_LEVEL + PY_MAX_LEVEL * SPELL_POWER_MAX / 8;
	s->level = (byte)MAX(1, MIN((int)s->level, PY_MAX_LEVEL));
	s->mana = (s16b)MAX(1, MIN((int)s->mana, mana_max));
	s->radius = (byte)MIN((int)s->radius, SPELL_SIDES_MAX / 3);
	s->dam_dice = (byte)MAX(1, MIN((int)s->dam_dice, SPELL_SIDES_MAX));
	s->dam_sides = (byte)MAX(1, MIN((int)s->dam_sides, SPELL_SIDES_MAX));
}

void generate_spell(int plev)
{
	if (spell_num < 0 || spell_num >= MAX_RANDOM_SPELLS) return;
	random_spell_entry *s = &random_spells[spell_num];
	*s = random_spell_entry{};

	int p = Rand_div(SPELL_POWER_MAX + 1);
	int dice = plev / 5 + p / 5;
	if (dice < 1) dice = 1;
	if (dice > SPELL_DICE_MAX) dice = SPELL_DICE_MAX;
	int sides = p / 2 + 2 * plev;
	if (sides < 1) sides = 1;
	if (sides > SPELL_SIDES_MAX) sides = SPELL_SIDES_MAX;
	int mana = plev + plev * p / 8;
	if (mana < 1) mana = 1;

	s->level = (byte)plev;
	s->mana = (s16b)mana;
	s->untried = 1;
	s->flags = PROJECT_GRID | PROJECT_ITEM | PROJECT_KILL;

	int r = randint(100);
	const spell_shape_row *shape = spell_shape_of(plev, r);
	s->flags |= shape->flag;
	s->dam_dice = (byte)dice;
	s->dam_sides = (byte)sides;
	switch (shape->radius) {
	case RADIUS_NONE: s->radius = 0; break;
	case RADIUS_DICE:
		s->radius = (byte)dice;
		s->dam_dice = (byte)sides;
		s->dam_sides = 1;
		break;
	case RADIUS_THIRD: s->radius = (byte)(sides / 3); break;
	case RADIUS_THIRD_MIN4: s->radius = (byte)(sides / 3 > 3 ? sides / 3 : 4); break;
	}
	s->gf = spell_element(shape);

	name_spell(s);
	strnfmt(s->desc, sizeof(s->desc), "ダメージ: %dd%d, パワー: %d", dice, sides, p);
	spell_num++;

	// The first spell is never too feeble to start a career with.
	random_spell_entry *first = &random_spells[0];
	bool forced = first->dam_dice < 2 || first->dam_sides <= 3;
	if (first->dam_dice < 2) first->dam_dice = 2;
	if (first->dam_sides <= 3) first->dam_sides = 4;
	if (forced && wizard) msg_print("Forcing 2d4");
}

// ---- The menu ----

int spell_chance_random(const random_spell_entry *s)
{
	// The class power pattern with a base of 25 plus the spell's level.
	magic_power row = { s->level, s->mana, 25 + s->level, "", "", "" };
	return magic_power_chance(&row);
}

void print_spell_batch(int group, int count)
{
	prt(format("      %-30s Lv  失率   MP  ", "名前"), 1, 20);
	int i;
	for (i = 0; i < count; i++) {
		const random_spell_entry *s = &random_spells[10 * group + i];
		char letter = (char)('a' + i);
		cptr line = s->untried ? format("  %c) %-30s  (未使用呪文)  ", letter, s->name)
		                       : format("  %c) %-30s %3d %4d%% %3d  ", letter, s->name, (int)s->level,
		                             spell_chance_random(s), (int)s->mana);
		prt(line, i + 2, 20);
	}
	prt("", i + 2, 20);
}

// Keys that end nothing cannot hold a menu for ever.
#define SPELL_MENU_KEYS 10000

static bool is_enter(char c)
{
	return c == '\r' || c == '\n';
}

// Asks for the letter of one of the n listed spells: its index, or -1 (the
// bell rung) for anything else.
static int spell_letter(cptr prompt, int n)
{
	prt(prompt, 0, 0);
	char c = inkey();
	prt("", 0, 0);
	if (c >= 'a' && c < 'a' + n) return c - 'a';
	bell();
	return -1;
}

// Edits a text of a listed spell (its name or its description).
static void spell_retext(int group, int n, cptr which, cptr ask, bool name)
{
	int i = spell_letter(which, n);
	if (i < 0) return;
	random_spell_entry *s = &random_spells[10 * group + i];
	char *text = name ? s->name : s->desc;
	char buf[30];
	strnfmt(buf, sizeof(buf), "%s", text);
	if (get_string(ask, buf, sizeof(buf))) strnfmt(text, 30, "%s", buf);
}

random_spell_entry *select_spell_from_batch(int group, bool show)
{
	character_icky++;
	screen_save();
	int n = spell_num - 10 * group;
	if (n > 10) n = 10;
	char prompt[100];
	strnfmt(prompt, sizeof(prompt), "(a-%c, '*'で一覧, '/'で名前変更, '-'で説明変更) パワーを選んで下さい: ",
	    (char)('a' + n - 1));
	bool listed = show || always_show_list;
	if (listed) print_spell_batch(group, n);

	random_spell_entry *chosen = nullptr;
	for (int keys = 0; keys < SPELL_MENU_KEYS && !chosen; keys++) {
		prt(prompt, 0, 0);
		char c = inkey();
		prt("", 0, 0);
		if (c == ESCAPE) break;
		if (is_enter(c) && n == 1) {
			chosen = &random_spells[10 * group];
		} else if (c == ' ' || c == '*' || c == '?') {
			listed = TRUE;
			print_spell_batch(group, n);
		} else if (c == '/' || c == '-') {
			if (c == '/') spell_retext(group, n, "どのパワーの名前を変更しますか: ", "新しい名前: ", TRUE);
			else spell_retext(group, n, "どのパワーの説明を変更しますか: ", "新しい説明: ", FALSE);
			if (listed) print_spell_batch(group, n);
		} else if (c >= 'a' && c < 'a' + n) {
			chosen = &random_spells[10 * group + (c - 'a')];
		} else {
			bell();
		}
	}

	screen_load();
	character_icky--;
	return chosen;
}

random_spell_entry *select_spell(bool show)
{
	if (spell_num <= 0) {
		msg_print("唱えられる呪文がない。");
		return nullptr;
	}
	if (p_ptr->confused) {
		msg_print("混乱していて能力が使えない！");
		return nullptr;
	}
	character_icky++;
	screen_save();
	int g = (spell_num - 1) / 10;
	char prompt[80];
	strnfmt(prompt, sizeof(prompt), "(a-%c) パワーのグループを選んで下さい: ", (char)('a' + g));
	int group = -1;
	for (int keys = 0; keys < SPELL_MENU_KEYS && group < 0; keys++) {
		prt(prompt, 0, 0);
		char c = inkey();
		if (c == ESCAPE) break;
		if (is_enter(c) && g == 0) group = 0;
		else if (c >= 'a' && c <= 'a' + g) group = c - 'a';
		else bell();
	}
	prt("", 0, 0);
	screen_load();
	character_icky--;
	if (group < 0) return nullptr;
	return select_spell_from_batch(group, show);
}

// ---- Casting ----

// The grid an aimed spell flies at: the target, or the next grid of the
// direction. Towards the next grid the projection is told to fly on past
// it, so that a spell travels its whole range rather than one step.
static void random_spell_aim(int dir, int *ty, int *tx, u32b *flg)
{
	if (dir == DIR_TARGET && target_okay()) {
		*ty = target_row;
		*tx = target_col;
		return;
	}
	if (dir < 0 || dir > 9) dir = 0;
	*ty = py + ddy[dir];
	*tx = px + ddx[dir];
	*flg |= PROJECT_THRU;
}

// The effect of a successful cast; FALSE when the aim was cancelled.
static bool random_spell_effect(const random_spell_entry *s)
{
	u32b flg = s->flags;
	int ty = py, tx = px;
	if (flg & (PROJECT_STOP | PROJECT_BEAM)) {
		int dir;
		if (!get_aim_dir(&dir)) return FALSE;
		random_spell_aim(dir, &ty, &tx, &flg);
	}
	int dam = damroll(s->dam_dice, s->dam_sides);
	if (flg & PROJECT_VIEWABLE) (void)project_hack(s->gf, dam);
	else if (flg & PROJECT_METEOR_SHOWER) project_meteor(s->radius, s->gf, dam, flg);
	else (void)project(WHO_PLAYER, s->radius, ty, tx, dam, s->gf, (int)flg);
	return TRUE;
}

void do_cmd_powermage(void)
{
	if (p_ptr->antimagic) {
		msg_print("反魔法フィールドの中ではあらゆる魔法が使えない。");
		return;
	}
	random_spell_entry *s = select_spell(FALSE);
	if (!s) return;
	if (p_ptr->csp < s->mana) {
		msg_print("ＭＰが足りません。");
		return;
	}

	if (Rand_div(100) < spell_chance_random(s)) {
		if (flush_failure) flush();
		char line[1024];
		if (get_rnd_line("sfail.txt", line)) line[0] = '\0';
		msg_format("%sの雲が頭上に現れた。", line);
		sound(SOUND_FAIL);
		p_ptr->csp -= s->mana;
	} else {
		// The mana goes with the words: a cancelled aim takes it all the same.
		p_ptr->csp -= s->mana;
		s->untried = 0;
		if (!random_spell_effect(s)) {
			p_ptr->redraw |= PR_MANA;
			return;
		}
	}
	energy_use = is_magestaff() ? 80 : 100;
	p_ptr->redraw |= PR_MANA;
	p_ptr->window |= PW_PLAYER | PW_SPELL;
}
