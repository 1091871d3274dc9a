// Stand-ins for game-loop and command services not built yet: signal_count,
// cli_info, the loop's counters and turn, the song and activation tables,
// the portable hole's weight, the game's life flags (alive, death,
// is_autosave, seed_town, arg_wizard, arg_fiddle), the floor inscriptions,
// one option page and the game itself (the start screen, creation and the
// new character's sheet).
#include "core/h-basic.h"
#include "core/util.h"
#include "game/cmd1.h"
#include "game/cmd2.h"
#include "game/cmd3.h"
#include "game/cmd4.h"
#include "game/cmd6.h"
#include "game/dungeon.h"

// stand-in: signals seen since the last key
s16b signal_count = 0;

// stand-in: the command words the line editor completes from
static cli_comm cli_info_standin[] = { { nullptr, nullptr, nullptr, nullptr } };
cli_comm *cli_info = cli_info_standin;

// stand-in: repetitions of the current command left
s16b command_rep;
// stand-in: rest turns left
s16b resting;
// stand-in: run steps left
s16b running;

s32b turn; // stand-in
s32b energy_use; // stand-in
bool hack_mind; // stand-in

music_type music_info[MAX_MUSICS]; // stand-in: no songs yet

// stand-in: the activation table with its numbers
const activation_type activation_info[MAX_ACTIVATIONS] = {
	{ "死", 0, 127 },
	{ "破滅", 0, 128 },
	{ "破壊", 0, 129 },
	{ "無知", 0, 130 },
	{ "脆弱", 0, 131 },
	{ "病弱", 0, 132 },
	{ "醜悪", 0, 133 },
	{ "不器用", 0, 134 },
	{ "愚鈍", 0, 135 },
	{ "能力値低下", 0, 136 },
	{ "*能力値低下*", 0, 137 },
	{ "経験値喪失", 0, 138 },
	{ "*経験値喪失*", 0, 139 },
	{ "テレポート", 1000, 125 },
	{ "モンスター召喚", 5, 140 },
	{ "麻痺", 0, 141 },
	{ "幻覚", 100, 142 },
	{ "毒", 0, 143 },
	{ "空腹", 0, 144 },
	{ "気絶", 0, 145 },
	{ "負傷", 0, 146 },
	{ "恐怖", 0, 147 },
	{ "混乱", 0, 148 },
	{ "盲目", 0, 149 },
	{ "ペット召喚", 1010, 150 },
	{ "麻痺回復", 5000, 151 },
	{ "幻覚回復", 1000, 152 },
	{ "毒消し", 1000, 153 },
	{ "空腹回復", 1000, 154 },
	{ "気絶回復", 1000, 155 },
	{ "負傷回復", 1000, 156 },
	{ "恐怖回復", 1000, 157 },
	{ "混乱回復", 1000, 158 },
	{ "盲目回復", 1000, 159 },
	{ "軽傷治癒", 500, 81 },
	{ "重傷治癒", 750, 82 },
	{ "致命傷治癒", 1000, 86 },
	{ "癒し", 1100, 160 },
	{ "抹殺", 5000, 57 },
	{ "周辺抹殺", 10000, 58 },
	{ "全復活", 2000, 85 },
	{ "光", 1000, 111 },
	{ "闇", 0, 161 },
	{ "テレポート", 1000, 125 },
	{ "レベル・テレポート", 500, 162 },
	{ "獲得", 30000, 163 },
	{ "何か奇妙なこと", 50, 164 },
	{ "エキサイト・モンスター", 0, 165 },
	{ "corruption", 100, 166 },
	{ "正気回復", 2000, 167 },
	{ "corruption回復", 2000, 168 },
	{ "光吸収", 800, 169 },
};

s32b portable_hole_weight(void) { return 0; } // stand-in

bool alive = true; // stand-in
bool death; // stand-in
bool is_autosave; // stand-in
u32b seed_town; // stand-in
bool arg_wizard; // stand-in
bool arg_fiddle; // stand-in

// stand-in: the inscriptions without their effects
inscription_type inscription_info[MAX_INSCRIPTIONS] = {
	{ "", 0, 1, 0 },
	{ "ure nimir", 0x07, 0, 30 },
	{ "lomi gimli", 0x07, 0, 10 },
	{ "dulgi bawiba", 0x07, 0, 40 },
	{ "pedo mellon a minno", 0x04, 0, 8 },
	{ "Baruk Khazad! Khazad aimenu!", 0x01, 0, 100 },
	{ "", 0, 0, 0 },
	{ "", 0, 0, 0 },
};
void py_attack(int, int, int) {} // stand-in: no blow is struck yet
void do_cmd_save_screen(void) {} // stand-in: nothing is written yet

#include "core/z-term.h"
#include "core/z-form.h"
#include "game/options.h"

#define ESCAPE 27

// stand-in: one option page as the options screen will show it
void do_cmd_options_aux(int page, cptr info, bool read_only)
{
	int rows[24];
	int n = 0;
	for (int i = 0; option_info[i].desc && n < 24; i++)
		if (option_info[i].var && option_info[i].page == page) rows[n++] = i;
	if (!n) return;

	int k = 0;
	for (;;) {
		Term_clear();
		prt(format("%s ( リターンで次へ, y/n でセット, ESC で決定 ) ", info), 0, 0);
		for (int i = 0; i < n; i++) {
			const option_row *o = &option_info[rows[i]];
			c_prt(i == k ? TERM_L_BLUE : TERM_WHITE, format("%-48s: %s  (%s)", o->desc, *o->var ? "Yes" : "No ", o->key ? o->key : ""), i + 2, 0);
		}
		move_cursor(k + 2, 50);
		char c = inkey();
		switch (c) {
		case ESCAPE: return;
		case '\r':
		case '\n':
		case ' ':
		case '2': k = (k + 1) % n; break;
		case '-':
		case '8': k = (k + n - 1) % n; break;
		case 'y':
		case 'Y':
		case '6':
		case 'n':
		case 'N':
		case '4':
			if (read_only) break;
			*option_info[rows[k]].var = (c == 'y' || c == 'Y' || c == '6');
			k = (k + 1) % n;
			break;
		default: bell();
		}
	}
}

#include "core/hooks.h"
#include "core/z-rand.h"
#include "object/object1.h"
#include "player/birth.h"
#include "player/player.h"
#include "player/xtra1.h"
#include "persist/loadsave.h"

// stand-in: the start screen, creation and the new character's sheet; the
// game itself is not played yet
void play_game(bool new_game)
{
	character_icky = TRUE;
	bool fresh = new_game || begin_screen();
	// A savefile that cannot be read, holds nobody or a dead character
	// gives way to a new one.
	if (!fresh && (!load_player() || !character_loaded || death)) fresh = TRUE;

	if (fresh) {
		process_hooks(HOOK_INIT, "()");
		seed_flavor = (u32b)rand_int(0x10000000);
		player_birth();
	}
	character_generated = TRUE;
	character_icky = FALSE;

	p_ptr->update |= PU_BONUS | PU_BODY | PU_HP | PU_MANA;
	update_stuff();
	display_player(0);
	prt("[何かキーを押してください]", 23, 27);
	(void)inkey();
}

void do_cmd_knowledge_corruptions(void)
{} // stand-in: nothing is shown yet

bool execute_inscription(byte, byte, byte) { return TRUE; } // stand-in: inscriptions do nothing yet
