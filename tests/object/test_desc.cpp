// Object names: each class in both languages, counts, flavours, bonuses,
// inscriptions and notes, and the bounds of the name.
#include "object_fixture.h"

#include "core/japanese.h"
#include "core/z-util.h"

namespace {

// One object and its name in both languages. The object is made, touch changes it, and object_desc
// gets pref and mode. A pref of 1 asks for the article or count. Higher modes add detail: 1 brings
// dice, armour and bonuses, 2 charges, fuel and speed, 3 inscriptions and other notes.
struct desc_case {
	const char *what;
	int k_idx;
	int number;
	bool aware;
	int pref;
	int mode;
	void (*touch)(object_type *o);
	const char *english;
	const char *japanese;
};

// The test calls touch without checking for null, so a row with nothing to change uses this.
void none(object_type *) {}
void known(object_type *o) { o->ident |= IDENT_KNOWN; }
void known_34(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->to_h = 3;
	o->to_d = 4;
}
// The same bonuses as known_34 without the known flag, so the name must leave them out.
void hidden_34(object_type *o)
{
	o->to_h = 3;
	o->to_d = 4;
}
void known_west(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->name2 = E_MARCH;
}
void known_elvish(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->name2 = E_ELVISH;
}
void fuel(object_type *o) { o->timeout = 1000; }
// Five against one charge checks the English plural: "(5 charges)" and "(1 charge)".
void charges5(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->pval = 5;
}
void charges1(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->pval = 1;
}
// The inscription and the empty mark share one pair of braces, the inscription first: {zap,
// empty}.
void empty_zap(object_type *o)
{
	o->ident |= IDENT_EMPTY;
	o->note = (u16b)quark_add("zap");
}
// A pval2 other than 0 makes the arrow an exploding one; its mark stands right after the name,
// before the dice.
void exploding(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->pval2 = 3;
	o->to_h = 1;
	o->to_d = 2;
}
void ingwe(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->name1 = A_ORSEL;
}
// An artifact that is not known must not give itself away, so the amulet keeps its flavour name.
void ingwe_hidden(object_type *o) { o->name1 = A_ORSEL; }
// On a known chest a pval of 0 reads as empty.
void chest_empty(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->pval = 0;
}
// The race in pval2 names the corpse. A unique owns it, "Grip's Corpse", while a common race
// stands before the word, "Jackal Corpses".
void grip(object_type *o) { o->pval2 = R_GRIP; }
void jackal(object_type *o) { o->pval2 = R_JACKAL; }
// An inscription that begins with # becomes part of the name instead of a note in braces.
void sting(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->note = (u16b)quark_add("#Sting");
}
// With quotes the Japanese name goes behind the kind in 『』; without them, as in sting, it goes in
// front.
void sting_quoted(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->note = (u16b)quark_add("#'Sting'");
}
// Sensed but not known: the feeling is shown as a note, "{excellent}", while bonuses stay hidden.
void sensed(object_type *o)
{
	o->ident |= IDENT_SENSE;
	o->sense = 5;
}
void discounted(object_type *o) { o->discount = 10; }
// A written note takes the place of the discount, so "10% off" must not appear.
void discounted_noted(object_type *o)
{
	o->discount = 10;
	o->note = (u16b)quark_add("x");
}
// The flag sits in the object's own flag words, as the dagger kind has no speed; pval gives the
// amount, +2.
void fast(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->art_flags1 = TR1_SPEED;
	o->pval = 2;
}
void cursed(object_type *o) { o->ident |= IDENT_KNOWN | IDENT_CURSED; }
// Extra might adds pval to the bow's multiplier, so the plain bow's x2 becomes x3.
void mighty(object_type *o)
{
	o->ident |= IDENT_KNOWN;
	o->art_flags3 = TR3_XTRA_MIGHT;
	o->pval = 1;
}

// Several rows come in pairs that differ in one thing, such as aware or known, so a failure points
// to that one rule. A new row needs both names in full, since they are compared exactly.
const desc_case cases[] = {
	{ "potions, unaware", K_POTION, 2, false, 1, 0, none, "2 Blue Potions", "2服の 青い薬" },
	{ "potions, aware", K_POTION, 2, true, 1, 0, none, "2 Blue Potions of Cure Light Wounds", "2服の 青い軽傷の治癒の薬" },
	{ "water, aware", K_WATER, 1, true, 1, 0, none, "a Clear Potion of Water", "水の入ったビン" },
	{ "dagger, known", K_DAGGER, 1, false, 1, 1, known_34, "a Dagger (1d4) (+3,+4)", "ダガー (1d4) (+3,+4)" },
	{ "dagger, bonuses unknown", K_DAGGER, 1, false, 1, 1, hidden_34, "a Dagger (1d4)", "ダガー (1d4)" },
	{ "dagger, ego after", K_DAGGER, 1, false, 1, 0, known_west, "a Dagger of the Marches", "辺境のダガー" },
	{ "dagger, ego before takes the article", K_DAGGER, 1, false, 1, 0, known_elvish, "an Elvish Dagger", "エルフのダガー" },
	{ "daggers", K_DAGGER, 3, false, 1, 0, none, "3 Daggers", "3振の ダガー" },
	{ "plural after h", K_TORCH, 2, true, 1, 0, none, "2 Wooden Torches", "2つの 松明" },
	{ "torch fuel", K_TORCH, 1, true, 1, 2, fuel, "a Wooden Torch (with 1000 turns of light)", "松明(1000ターンの寿命)" },
	{ "robe, known", K_ROBE, 1, false, 1, 1, known, "a Robe [2,+0]", "ローブ [2,+0]" },
	{ "robe, unknown", K_ROBE, 1, false, 1, 1, none, "a Robe [2]", "ローブ [2]" },
	{ "wand, unaware", K_WAND, 1, false, 1, 2, none, "an Aluminium Wand", "アルミの魔法棒" },
	{ "wand, charges", K_WAND, 1, true, 1, 2, charges5, "an Aluminium Wand of Magic Missile (5 charges)",
	    "アルミのマジック・ミサイルの魔法棒 (5回分)" },
	{ "wand, one charge", K_WAND, 1, true, 1, 2, charges1, "an Aluminium Wand of Magic Missile (1 charge)",
	    "アルミのマジック・ミサイルの魔法棒 (1回分)" },
	{ "wand, empty and inscribed", K_WAND, 1, false, 1, 3, empty_zap, "an Aluminium Wand {zap, empty}",
	    "アルミの魔法棒 {zap, 空}" },
	{ "staff, charges", K_STAFF, 1, true, 1, 2, charges1, "an Aspen Staff of Light (1 charge)", "ポプラのライトの杖 (1回分)" },
	{ "rod tip, unaware", K_ROD_TIP, 1, false, 1, 2, none, "a Cast Iron Rod Tip", "鋳鉄のロッドチップ" },
	{ "rod tip, known", K_ROD_TIP, 1, true, 1, 2, charges5, "a Cast Iron Rod Tip of Fire Bolt (消費 5)",
	    "鋳鉄の火炎の矢のロッドチップ (消費 5)" },
	{ "scroll, unaware", K_SCROLL, 1, false, 1, 0, none, "a Scroll titled \"abra ka\"", "\"アブラカ\"と書かれた巻物" },
	{ "scroll, aware", K_SCROLL, 1, true, 1, 0, none, "a Scroll titled \"abra ka\" of Light",
	    "\"アブラカ\"と書かれた光の巻物" },
	{ "rations", K_RATION, 2, true, 1, 0, none, "2 Rations of Food", "2枚の 食糧" },
	{ "gold", K_GOLD, 1, true, 1, 3, none, "copper", "銅" },
	{ "exploding arrow", K_ARROW, 1, true, 1, 1, exploding, "an Arrow(爆発) (1d4) (+1,+2)", "矢(爆発) (1d4) (+1,+2)" },
	{ "bow", K_BOW, 1, false, 1, 1, known, "a Long Bow (x2) (+0,+0)", "ロング・ボウ (x2) (+0,+0)" },
	{ "bow, extra might", K_BOW, 1, false, 1, 1, mighty, "a Long Bow (x3) (+0,+0)", "ロング・ボウ (x3) (+0,+0)" },
	{ "artifact amulet, known", K_AMULET_ART, 1, false, 1, 0, ingwe, "The Amulet of Orsel", "★アミュレット『オルセル』" },
	{ "artifact amulet, unknown", K_AMULET_ART, 1, false, 1, 0, ingwe_hidden, "a Tortoise Shell Amulet",
	    "べっ甲のアミュレット" },
	{ "spell book", K_BOOK, 1, true, 1, 0, none, "a Magery Spellbook [Magic for Beginners]", "魔道の魔法書[初級魔法]" },
	{ "chest, empty", K_CHEST, 1, true, 1, 1, chest_empty, "a Small wooden chest (empty)", "小さな木箱(空)" },
	{ "corpse of a unique", K_CORPSE, 1, true, 1, 0, grip, "Grip's Corpse", "グリップの死体" },
	{ "corpses", K_CORPSE, 2, true, 1, 0, jackal, "2 Jackal Corpses", "2体の ジャッカルの死体" },
	{ "unknown class", K_ODD, 1, true, 1, 0, none, "(nothing)", "(なし)" },
	{ "rune", K_RUNE, 1, true, 1, 0, none, "a Rune [Fire]", "ルーン [火]" },
	{ "random artifact, unknown", K_RANDART, 1, false, 1, 0, none, "a Strange Blade", "a Strange Blade" },
	{ "random artifact, known", K_RANDART, 1, false, 1, 0, known, "the Blade of Foo", "☆the Blade of Foo" },
	{ "inscribed name", K_DAGGER, 1, false, 1, 0, sting, "a Dagger Sting", "Stingダガー" },
	{ "quoted inscribed name", K_DAGGER, 1, false, 1, 0, sting_quoted, "a Dagger 'Sting'", "ダガー『Sting』" },
	{ "sensed", K_DAGGER, 1, false, 1, 3, sensed, "a Dagger (1d4) {excellent}", "ダガー (1d4) {高級品}" },
	{ "discount alone", K_DAGGER, 1, false, 1, 3, discounted, "a Dagger (1d4) {10% off}", "ダガー (1d4) {10%引き}" },
	{ "discount under a note", K_DAGGER, 1, false, 1, 3, discounted_noted, "a Dagger (1d4) {x}", "ダガー (1d4) {x}" },
	{ "speed bonus", K_DAGGER, 1, false, 1, 2, fast, "a Dagger (1d4) (+0,+0) (+2 to speed)",
	    "ダガー (1d4) (+0,+0) (+2加速)" },
	{ "known curse", K_DAGGER, 1, false, 1, 3, cursed, "a Dagger (1d4) (+0,+0) {cursed}",
	    "ダガー (1d4) (+0,+0) {呪われている}" },
	{ "no article", K_DAGGER, 1, false, 0, 0, none, "Dagger", "ダガー" },
	{ "no count", K_DAGGER, 2, false, 0, 0, none, "Daggers", "ダガー" },
};

// True when every lead byte of text is followed by its second byte.
bool whole_characters(const char *text)
{
	// The walk has to start at the front, because a second byte looked at alone can pass for a
	// lead byte. A two-byte character cut in half leaves its lead byte just before the terminator,
	// which the check inside catches.
	for (size_t i = 0; text[i]; i++) {
		if (iskanji(text[i])) {
			if (!text[i + 1]) return false;
			i++;
		}
	}
	return true;
}

} // namespace

TEST_F(ObjectWorld, NamesOfEveryClassInBothLanguages)
{
	for (const desc_case &c : cases) {
		for (bool english : { true, false }) {
			// Awareness belongs to the kind, not to the object, so it is set for every case and
			// nothing carries over from the row before.
			kinds[c.k_idx].aware = c.aware;
			// A new object for each language keeps touch from being applied twice to the same one.
			object_type o = make(c.k_idx, c.number);
			c.touch(&o);
			english_object = english;
			char buf[80];
			object_desc(buf, &o, c.pref, c.mode);
			EXPECT_STREQ(buf, english ? c.english : c.japanese) << c.what << (english ? " (English)" : " (Japanese)");
		}
	}
}

TEST_F(ObjectWorld, PlainDescriptionsAndTheOldCountStyle)
{
	kinds[K_POTION].aware = true;
	// Plain descriptions drop the flavour, so "Blue" is missing even though the potion is aware.
	plain_descriptions = true;
	object_type o = make(K_POTION, 1);
	char buf[80];
	english_object = true;
	object_desc(buf, &o, 1, 0);
	EXPECT_STREQ(buf, "a Potion of Cure Light Wounds");
	english_object = false;
	object_desc(buf, &o, 1, 0);
	EXPECT_STREQ(buf, "軽傷の治癒の薬");

	plain_descriptions = false;
	// The old style gives the bare number, "2 ", where the usual one adds a counter word, "2服の ".
	old_way_of_kaz = true;
	o.number = 2;
	object_desc(buf, &o, 1, 0);
	EXPECT_STREQ(buf, "2 青い軽傷の治癒の薬");

	// A store shows plain names even without the option.
	kinds[K_POTION].aware = false;
	o.ident |= IDENT_STORE;
	english_object = true;
	object_desc(buf, &o, 1, 0);
	EXPECT_STREQ(buf, "2 Potions");
}

TEST_F(ObjectWorld, StoreNamesShowWhatTheObjectIs)
{
	object_type o = make(K_WAND);
	o.pval = 3;
	english_object = true;
	char buf[80];
	// The wand is neither aware nor known, yet the store name must show its kind and its 3
	// charges. The two checks at the end make sure that this knowledge does not stay on the kind
	// or the object.
	object_desc_store(buf, &o, 1, 2);
	EXPECT_STREQ(buf, "an Aluminium Wand of Magic Missile (3 charges)");
	EXPECT_FALSE(kinds[K_WAND].aware);
	EXPECT_FALSE(o.ident & IDENT_KNOWN);
}

TEST_F(ObjectWorld, LongNamesAreCutBetweenCharacters)
{
	char buf[80];
	std::string x(200, 'x');
	std::string kana;
	// Each kana takes two bytes, so 70 of them make 140, well past the 79 that fit in the buffer.
	for (int i = 0; i < 70; i++) kana += "あ";

	struct cut_case {
		bool english;
		std::string note;
		int mode;
		// Set where the text is a note in braces, whose closing brace must survive the cut.
		bool closes_notes;
	} cut_cases[] = {
		{ true, "#" + x, 0, false },
		{ false, "#" + kana, 0, false },
		{ true, x, 3, true },
		{ false, kana, 3, true },
		{ false, "x" + kana, 3, true },
	};
	// The row with "x" before the kana shifts each character by one byte, so the limit falls on
	// the other half of a character than in the row without it.
	for (const cut_case &c : cut_cases) {
		english_object = c.english;
		object_type o = make(K_DAGGER);
		o.ident |= IDENT_KNOWN;
		o.note = (u16b)quark_add(c.note.c_str());
		object_desc(buf, &o, 1, c.mode);
		SCOPED_TRACE(c.note.substr(0, 4));
		EXPECT_LE(std::strlen(buf), 79u);
		// The lower bound shows that the name was cut near the limit and not dropped or cut far
		// too early.
		EXPECT_GE(std::strlen(buf), 76u);
		EXPECT_TRUE(whole_characters(buf));
		if (c.closes_notes) {
			EXPECT_EQ(buf[std::strlen(buf) - 1], '}');
			EXPECT_LE(std::strlen(buf), 78u);
		}
	}
}

TEST_F(ObjectWorld, InscriptionsThatWereNeverMadeNameNothing)
{
	object_type o = make(K_DAGGER);
	o.ident |= IDENT_KNOWN;
	// No inscription was added under these numbers, so looking them up must give no text. The note
	// then adds no braces, but a nonzero art_name still marks a random artifact, hence "The" and
	// ☆.
	o.note = 30000;
	o.art_name = 30001;
	char buf[80];
	for (bool english : { true, false }) {
		english_object = english;
		object_desc(buf, &o, 1, 3);
		EXPECT_STREQ(buf, english ? "The Dagger (1d4) (+0,+0)" : "☆ダガー (1d4) (+0,+0)");
	}
}
