// Standing with the deity: the grades of grace and favour, setting grace,
// and the screen that tells the worshipper how they stand.
#include "player/xtra2.h"

#include <algorithm>
#include <cstring>

#include "core/message.h"
#include "core/util-deps.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "core/option.h"
#include "player/player.h"
#include "player/xtra1.h"

// How the deity regards the worshipper, by the grade of grace.
static cptr const deity_standing[11] = { "呪われている", "迫害を受けている", "罰せられている", "軽蔑されている",
	"嫌われている", "見張られている", "気づかれていない", "気づかれている", "報いられている",
	"好意を持たれている", "支持されている" };

// The deity's temper, by its strictness.
static cptr const deity_niceness[10] = { "愛らしい", "友好的だ", "鷹揚だ", "寛大だ", "のんきだ", "慎重だ",
	"容赦しない", "性急だ", "怒りに満ちている", "怒りやすい" };

// The chance of an answered prayer, by grace grade less favour grade.
static cptr const favor_text[11] = { "ことは決してない", "ことは決してない", "ことは決してない",
	"可能性は非常に低い。", "可能性は非常に低い。", "可能性は非常に低い。", "可能性は低い。", "可能性は低い。",
	"可能性がある。", "ことはほぼ間違いない。", "ことに疑いの余地はない。" };

static cptr const deity_rarity[2] = { "偉大なる", "至高の" };

// A grace of exactly 0 has no grade; the deity has simply not noticed.
#define STANDING_UNGRADED 6

static int grade_of(s32b v)
{
	if (v < -60000) return 0;
	if (v < -50000) return 1;
	if (v < -40000) return 2;
	if (v < -30000) return 3;
	if (v < -20000) return 4;
	if (v < -10000) return 5;
	if (v < 0) return 6;
	if (v > 20000) return 10;
	if (v > 10000) return 9;
	if (v > 5000) return 8;
	if (v > 0) return 7;
	return -1;
}

int interpret_grace(void)
{
	return grade_of(p_ptr->grace);
}

int interpret_favor(void)
{
	return grade_of(p_ptr->god_favor);
}

void set_grace(s32b v)
{
	p_ptr->grace = v;
	p_ptr->update |= PU_BONUS;
	// A character still being made has no bonuses to speak of yet: the
	// gifts are announced when the game begins, not over the birth screens.
	if (character_generated) handle_stuff();
}

bool show_god_info(bool ask)
{
	int g = interpret_grace();
	int pgod = p_ptr->pgod;
	// A deity number from a damaged savefile counts as none.
	if (pgod < 1 || pgod >= MAX_GODS || !deity_info[pgod - 1].name) {
		msg_print("神を信仰していない。");
		msg_print(nullptr);
		return FALSE;
	}
	const deity *d_ptr = &deity_info[pgod - 1];

	msg_print(nullptr);
	character_icky++;
	Term_save();
	Term_clear();
	Term_gotoxy(0, 1);

	cptr name = english_monster ? d_ptr->name : d_ptr->jname;
	char buf[512];
	strnfmt(buf, sizeof(buf), "あなたは%s%sの神、%sを信仰している。", deity_rarity[d_ptr->rarity ? 1 : 0], d_ptr->god_of, name);
	roff(buf);
	cptr niceness = deity_niceness[std::min<int>(d_ptr->grace_deduction, 9)];
	cptr standing = deity_standing[g < 0 ? STANDING_UNGRADED : g];
	strnfmt(buf, sizeof(buf), "%sは%s、そしてあなたは神に%s", name, niceness, standing);
	roff(buf);

	if (noscore) {
		strnfmt(buf, sizeof(buf), "現在の神の恩寵は %d、賜物は %d。", (int)p_ptr->grace, (int)p_ptr->god_favor);
		roff(buf);
	}
	roff("\n");
	if (ask || noscore) {
		int diff = std::clamp(g - interpret_favor(), 0, 10);
		strnfmt(buf, sizeof(buf), "神があなたの祈りに応えてくださる%s。\n", favor_text[diff]);
		// Most chances end their own sentence: one full stop is enough.
		size_t n = std::strlen(buf), stop = std::strlen("。\n");
		cptr twice = "。。\n";
		if (n >= std::strlen(twice) && !std::strcmp(buf + n - std::strlen(twice), twice)) std::strcpy(buf + n - stop, "\n");
		roff(buf);
	}

	(void)inkey();
	Term_load();
	character_icky--;
	return TRUE;
}
