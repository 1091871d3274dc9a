// The Music realm (音楽): its spells, one row each in spell order. Most of
// them start a song that the world update keeps going (check_music pays the
// song's mana and gere_music plays it); the others act once. Every Music
// spell first ends the song being sung.
#include "magic/cmd5-spell.h"

#include <algorithm>

#include "core/defines.h"
#include "core/message.h"
#include "core/z-rand.h"
#include "core/z-form.h"
#include "data/init2.h"
#include "effects/spells2.h"
#include "game/dungeon-world.h"
#include "magic/cmd5.h"
#include "map/cave.h"
#include "monster/monster1.h"
#include "monster/monster2.h"
#include "player/player.h"
#include "player/target.h"

// The song word holds a song only for a character with the Music realm;
// other classes keep their own state in it (a weapon kind, a pet count).
static bool music_sings(void)
{
	// Either realm slot is enough. The helpers below test this before they read or write the song
	// words, so that a caster of another kind who gets here does not lose what those words hold
	// for it.
	return p_ptr->realm1 == REALM_MUSIC || p_ptr->realm2 == REALM_MUSIC;
}

// Before a Music spell acts: the song going ends, and the spell becomes the
// one whose mana a song started now is paid with.
static void music_prologue(const spell_ctx &c)
{
	// This guard covers both words. Without it the lines below would print a message about a song
	// that was never sung and overwrite another class's state.
	if (!music_sings()) return;
	// Zero stands for no song, so the message appears only when one was really going, and no song
	// may use 0 as its kind.
	if (p_ptr->class_extra[CLASS_EXTRA_SONG]) {
		msg_print("歌うのをやめた。");
		p_ptr->class_extra[CLASS_EXTRA_SONG] = 0;
	}
	// The spell number is stored even by spells that act once and start no song. It is set before
	// music_song writes the kind, so by the time a song is marked as going its paying spell is
	// already in place.
	p_ptr->class_extra[CLASS_EXTRA_SONG_SPELL] = c.spell;
}

// A song: its information text, its message, and the song kind it starts.
static void music_song(const spell_ctx &c, cptr info, cptr msg, int kind)
{
	// A true result means that only the text was wanted, so nothing may be changed before this
	// line. The text goes through "%s" so that a percent sign in it would be printed and not read
	// as a format.
	if (spell_info_text(c, "%s", info)) return;
	music_prologue(c);
	msg_print(msg);
	// The kind must be written after the prologue, which clears the same word; the other way
	// round, each new song would end as it began. Without the Music realm the message still
	// appears but no song starts.
	if (music_sings()) p_ptr->class_extra[CLASS_EXTRA_SONG] = kind;
}

// A spell aimed at a direction after its message: n dice of s sides of the
// projection type, fired as a beam or a bolt.
static void music_aimed(const spell_ctx &c, cptr msg, bool (*fire)(int, int, int), int typ, int n, int s)
{
	// The old song ends and the message is printed before the direction is asked for, so backing
	// out of the aim does not bring the song back.
	music_prologue(c);
	msg_print(msg);
	int dir;
	// The dice are rolled only past this point, so a cancelled aim neither rolls damage nor fires
	// anything.
	if (!get_aim_dir(&dir)) return;
	(void)fire(typ, dir, damroll(n, s));
}

static void music_song_of_holding(spell_ctx &c)
{
	// The last argument is the song kind, a numbering apart from the spell numbers. This is spell
	// 0 with kind 1, Song of Lore has 9 for both, and Illusion Pattern is spell 12 with kind 10,
	// so one cannot be worked out from the other.
	music_song(c, "", "ゆっくりとしたメロディを口ずさみ始めた．．．", 1);
}

static void music_stop_singing(spell_ctx &c)
{
	// There are no numbers to show, so info mode leaves at once; without this, merely looking at
	// the spell would end the song.
	if (c.info) return;
	// The prologue does the real work here: it prints the message and clears the song, and stays
	// silent when none is going.
	music_prologue(c);
	if (music_sings()) p_ptr->class_extra[CLASS_EXTRA_SONG] = 0;
}

static void music_horrible_note(spell_ctx &c)
{
	// Integer division adds a die at c.L 6, 11, 16 and so on: 1 to 5 give 4 dice, 6 gives 5 and 50
	// gives 13. The text and the roll share n, so what is shown is what is rolled.
	int n = (c.L - 1) / 5 + 4;
	if (spell_info_text(c, " 損傷:%dd4", n)) return;
	music_aimed(c, "鼓膜が破れるほどの声で歌い始めた。．．．", fire_beam, GF_SOUND, n, 4);
}

static void music_stun_pattern(spell_ctx &c)
{
	music_song(c, "", "眩惑させるメロディを奏で始めた．．．", 3);
}

static void music_flow_of_life(spell_ctx &c)
{
	music_song(c, "", "歌を通して体に活気が戻ってきた．．．", 4);
}

static void music_clairaudience(spell_ctx &c)
{
	music_song(c, "", "静かな音楽が聴覚を研ぎ澄まさせた．．．", 5);
}

static void music_song_of_the_sun(spell_ctx &c)
{
	music_song(c, "", "光り輝く歌が辺りを照らした。", 6);
}

static void music_heroic_ballad(spell_ctx &c)
{
	music_song(c, "", "古き時代の勲しの歌を歌った．．．", 7);
}

static void music_song_of_awareness(spell_ctx &c)
{
	music_song(c, "", "歌うにつれ、周りの世界の状態により敏感になった．．．", 8);
}

static void music_song_of_lore(spell_ctx &c)
{
	music_song(c, " 半径:1", "世界の幾多の伝説を思い出した．．．", 9);
}

static void music_spatial_transfer(spell_ctx &c)
{
	// Info mode is handled before the prologue, so that reading about the spell neither ends the
	// song nor prints the message. Both calls pass 100, and the two must be changed together to
	// keep the text true.
	if (c.info) {
		spell_teleport(c, 100);
		return;
	}
	music_prologue(c);
	msg_print("あなたの声で周りの空間が歪んだ．．．");
	spell_teleport(c, 100);
}

static void music_doomcall(spell_ctx &c)
{
	// The same steps as Horrible Note from a higher start, and with d6: c.L 20 gives 19 / 5 + 10 =
	// 13 dice.
	int n = (c.L - 1) / 5 + 10;
	if (spell_info_text(c, " 損傷:%dd6", n)) return;
	music_aimed(c, "恐ろしい呪いが周囲に響き渡った．．．", fire_beam, GF_SOUND, n, 6);
}

static void music_illusion_pattern(spell_ctx &c)
{
	music_song(c, "", "混乱をもたらす旋律を奏で始めた．．．", 10);
}

static void music_wrecking_pattern(spell_ctx &c)
{
	music_song(c, " 半径:1", "粉砕するメロディを奏で始めた．．．", 11);
}

static void music_finrods_resistance(spell_ctx &c)
{
	music_song(c, "", "力に対する忍耐の歌を歌った．．．", 12);
}

static void music_hobbit_melodies(spell_ctx &c)
{
	music_song(c, "", "軽快な歌を口ずさみ始めた．．．", 13);
}

static void music_song_of_probing(spell_ctx &c)
{
	if (c.info) return;
	// The song is already over when the direction is asked for, so a cancelled prompt or an empty
	// grid still costs the song.
	music_prologue(c);
	msg_print("世界の幾多の生物の伝説を思い出した…。");
	int dir;
	if (!get_rep_dir(&dir)) return;
	int y = py + ddy[dir], x = px + ddx[dir];
	// The bounds test must come first, because it keeps the cave array from being read outside the
	// map. An m_idx of 0 means that no monster stands there.
	if (!in_bounds_full(y, x) || !cave[y][x].m_idx) return;
	msg_print("このモンスターに関する知識が深まった。");
	const monster_type *m_ptr = &m_list[cave[y][x].m_idx];
	// Race and ego go in together, so the knowledge gained is about that pairing and not about the
	// one monster.
	lore_know_race(m_ptr->r_idx, m_ptr->ego, TRUE);
}

static void music_world_contortion(spell_ctx &c)
{
	// No direction is asked for, since the explosion is centred on the player. Its last two
	// numbers both grow with c.L: at 30 they are 30 / 15 + 1 = 3 and 3 * 30 + 1 = 91.
	if (c.info) return;
	music_prologue(c);
	msg_print("くらくらするような歌にあわせて世界が豪快に歪んだ．．．");
	(void)fire_explosion(py, px, GF_AWAY_ALL, c.L / 15 + 1, 3 * c.L + 1);
}

static void music_fellowship_chant(spell_ctx &c)
{
	// The roll is handed to the charm projection as its strength, which is why the text speaks of
	// an effect and not of damage. At c.L 23 it is 14d5.
	int n = (c.L - 1) / 5 + 10;
	if (spell_info_text(c, " 効果:%dd5", n)) return;
	music_aimed(c, "友愛の歌を詠唱した...", fire_beam, GF_CHARM, n, 5);
}

static void music_song_of_the_tempest(spell_ctx &c)
{
	int n = (c.L - 1) / 5 + 20;
	if (spell_info_text(c, " 損傷:%dd10", n)) return;
	music_aimed(c, "怒りに満ちた音を連続して解き放った...", fire_beam, GF_SOUND, n, 10);
}

static void music_telchars_forge(spell_ctx &c)
{
	if (c.info) return;
	music_prologue(c);
	msg_print("ドワーフの鍛冶師の古い歌を歌った...");
	brand_weapon(5);
}

static void music_akallabeth(spell_ctx &c)
{
	// This text needs a number, so it is written here and not by music_song. When the spell is
	// really cast the call falls through, and music_song, given an empty text, starts the song.
	if (spell_info_text(c, " 損傷:%dd6", song_d6_dice(c.L))) return;
	music_song(c, "", "ヌメノール没落の怒りが周囲に放たれた...", 16);
}

static void music_ambarkanta(spell_ctx &c)
{
	if (c.info) return;
	music_prologue(c);
	msg_print("いにしえの中つ国創成の歌を歌った...");
	alter_reality();
}

// Allies answer the call, with a hostile one now and then.
static void music_lay_of_gil_galad(spell_ctx &c)
{
	if (c.info) return;
	music_prologue(c);
	msg_print("軍勢に向かって力強く勇壮な呼びかけの歌を歌った...");
	// The floor of 1 keeps the allies' level from dropping to 0 when c.P is 0 or 1. With c.P at 8
	// the factor is 4, so at c.L 45 allies are called at 180.
	int m = std::max(1, c.P / 2);
	// At c.L 45 this makes 45 / 10 + 3 = 7 separate calls, each with its own roll for friend or
	// foe.
	for (int i = c.L / 10 + 3; i > 0; i--) {
		// Three rolls in ten call a hostile monster, at plain c.L and of any sort, while allies
		// get the raised level but no uniques. The warning is printed only if something hostile
		// really came.
		if (randint(10) <= 3) {
			if (summon_specific(py, px, c.L, SUMMON_ANY)) msg_print("召喚されたモンスターは怒っている！");
		} else {
			(void)summon_specific_friendly(py, px, c.L * m, SUMMON_NO_UNIQUES, FALSE);
		}
	}
}

static void music_felagunds_disguise(spell_ctx &c)
{
	music_song(c, " 効果:40", "歌によって定命の者達の目に映らない存在となった。", 18);
}

static void music_wizardry_of_sauron(spell_ctx &c)
{
	int n = (c.L - 1) / 5 + 100;
	if (spell_info_text(c, " 損傷:%dd20", n)) return;
	// Unlike the other aimed songs this one passes fire_bolt, so it does not go on through the
	// first monster it hits. At c.L 26 it rolls 105d20.
	music_aimed(c, "邪悪な暗黒の詠唱が響き渡り、世界に死をもたらさんとしている...", fire_bolt, GF_SOUND, n, 20);
}

static void music_voice_of_saruman(spell_ctx &c)
{
	// The text is built before music_song is called because it holds a number. The local buffer is
	// enough, as music_song uses it only during the call.
	char info[SPELL_TXT_LEN];
	strnfmt(info, sizeof(info), " 効果:%dd6", song_d6_dice(c.L));
	music_song(c, info, "ゆったりした、なだめるような嘆願の旋律を紡ぎ出した...", 15);
}

static void music_ainulindale(spell_ctx &c)
{
	music_song(c, "", "アイヌーアの音楽の聖なる力が体内に満ちた…。", 17);
}

static void music_horns_of_ylmir(spell_ctx &c)
{
	// The radius is written out in this text and again in the destroy_area call, so a change to
	// one must be made to the other.
	if (spell_info_text(c, " 半径:10")) return;
	music_prologue(c);
	msg_print("計り知れない海の破壊の力が周囲に襲いかかった…。");
	destroy_area(py, px, 10, TRUE);
}

static void music_fingolfins_challenge(spell_ctx &c)
{
	// Nothing here protects the player. Like the other songs it only sets a kind, and the effect
	// lasts for as long as that kind is kept going.
	music_song(c, "", "フィンゴルフィンの冥王への挑戦を歌った．．．", 19);
}

static void music_firiels_song(spell_ctx &c)
{
	music_song(c, " 半径:1", "生命と復活のテーマが織り込まれた歌を歌った...", 20);
}

static void music_luthiens_mourning(spell_ctx &c)
{
	music_song(c, "", "影なるマンドスの舘の深く荘厳な聖歌を詠唱した...", 21);
}

// clang-format off
static const spell_row music_spells[32] = {
	{ 0, "Song of Holding", "遅鈍の歌",
	  "Slows down all monsters listening the song.",
	  "歌を聴いた全てのモンスターの動きを遅くする。",
	  0, 1, 1, 10, 2, music_song_of_holding },
	{ 1, "Stop singing", "歌唱中止",
	  "Ends the song you are singing.",
	  "歌っている歌をやめる。",
	  0, 2, 0, 0, 0, music_stop_singing },
	{ 2, "Horrible Note", "崩壊の音色",
	  "Fires a beam of piercing sound.",
	  "耳をつんざく音の光線を放つ。",
	  0, 3, 2, 20, 3, music_horrible_note },
	{ 3, "Stun Pattern", "朦朧の旋律",
	  "While you sing, the monsters in sight are stunned.",
	  "歌っている間、視界内のモンスターを朦朧とさせる。",
	  0, 4, 3, 20, 4, music_stun_pattern },
	{ 4, "Flow of Life", "生命の流れ",
	  "While you sing, your wounds slowly heal.",
	  "歌っている間、少しずつ体力が回復する。",
	  0, 5, 3, 20, 6, music_flow_of_life },
	{ 5, "Clairaudience", "霊的聴覚",
	  "While you sing, you sense the minds around you.",
	  "歌っている間、周囲の精神を感じ取ることができる。",
	  0, 7, 3, 30, 8, music_clairaudience },
	{ 6, "Song of the Sun", "太陽の歌",
	  "While you sing, a bright light shines from you.",
	  "歌っている間、あなたの体から明るい光が放たれる。",
	  0, 9, 3, 30, 10, music_song_of_the_sun },
	{ 7, "Heroic Ballad", "勲しの古謡",
	  "While you sing, you feel as bold as a hero.",
	  "歌っている間、英雄のように勇敢になる。",
	  0, 10, 3, 30, 12, music_heroic_ballad },
	{ 8, "Song of Awareness", "知覚の歌",
	  "While you sing, the magical objects nearby are revealed.",
	  "歌っている間、近くにある魔法のアイテムを感知する。",
	  1, 12, 5, 40, 20, music_song_of_awareness },
	{ 9, "Song of Lore", "伝承の歌",
	  "While you sing, the objects at your feet and beside you are identified.",
	  "歌っている間、足元と隣にあるアイテムを鑑定する。",
	  1, 16, 10, 40, 25, music_song_of_lore },
	{ 10, "Spatial Transfer", "空間転移",
	  "Teleports you a medium distance.",
	  "中距離のテレポートをする。",
	  1, 18, 16, 45, 30, music_spatial_transfer },
	{ 11, "Doomcall", "破滅の叫び",
	  "Fires a strong beam of sound.",
	  "強力な音の光線を放つ。",
	  1, 20, 20, 50, 35, music_doomcall },
	{ 12, "Illusion Pattern", "幻影の旋律",
	  "While you sing, the monsters in sight are confused.",
	  "歌っている間、視界内のモンスターを混乱させる。",
	  1, 23, 3, 50, 38, music_illusion_pattern },
	{ 13, "Wrecking Pattern", "破壊の旋律",
	  "While you sing, the walls beside you crumble to dust.",
	  "歌っている間、隣接する壁を粉々に崩す。",
	  1, 24, 4, 50, 41, music_wrecking_pattern },
	{ 14, "Finrod's Resistance", "フィンロッドの抵抗",
	  "While you sing, you resist acid, lightning, fire, cold and poison.",
	  "歌っている間、酸、電撃、火炎、冷気、毒への耐性を得る。",
	  1, 26, 8, 60, 42, music_finrods_resistance },
	{ 15, "Hobbit Melodies", "ホビットのメロディ",
	  "While you sing, you move faster.",
	  "歌っている間、素早く動けるようになる。",
	  1, 27, 9, 70, 46, music_hobbit_melodies },
	{ 16, "Song of Probing", "調査の歌",
	  "Tells you everything about the race of a monster beside you.",
	  "隣にいるモンスターの種族について全てを知る。",
	  2, 10, 100, 20, 13, music_song_of_probing },
	{ 17, "World Contortion", "歪んだ世界",
	  "Twists space so that the monsters around you are sent away.",
	  "空間を歪め、周囲のモンスターを遠くへ飛ばす。",
	  2, 22, 23, 30, 26, music_world_contortion },
	{ 18, "Fellowship Chant", "旅の仲間",
	  "Fires a beam that may charm the monsters it passes.",
	  "通り道のモンスターを魅了することがある光線を放つ。",
	  2, 23, 18, 35, 27, music_fellowship_chant },
	{ 19, "Song of the Tempest", "嵐の歌",
	  "Fires a beam of thundering sound.",
	  "轟く音の光線を放つ。",
	  2, 26, 12, 37, 29, music_song_of_the_tempest },
	{ 20, "Telchar's Forge", "テルハールの鍛冶",
	  "Makes the weapon you wield a mighty one.",
	  "装備している武器を強力な武器に鍛え上げる。",
	  2, 32, 30, 41, 36, music_telchars_forge },
	{ 21, "Akallabeth", "『アカルラベース』",
	  "All monsters that hear the song get hit by pure sound.",
	  "歌を聴いた全てのモンスターに純粋な音のダメージを与える。",
	  2, 33, 18, 43, 40, music_akallabeth },
	{ 22, "Ambarkanta", "『アンバルカンタ』",
	  "Sings the level anew around you.",
	  "歌によって今いる階を新しく作り直す。",
	  2, 38, 50, 46, 42, music_ambarkanta },
	{ 23, "Lay of Gil-Galad", "ギル・ガラドの詩",
	  "Calls a host of allies to your side, though some who come are hostile.",
	  "味方の軍勢を呼び寄せるが、敵意を持つものが来ることもある。",
	  2, 45, 60, 50, 56, music_lay_of_gil_galad },
	{ 24, "Felagund's Disguise", "フェラグンドの変装",
	  "While you sing, mortal eyes cannot see you.",
	  "歌っている間、定命の者の目に見えなくなる。",
	  3, 23, 6, 20, 23, music_felagunds_disguise },
	{ 25, "Wizardry of Sauron", "サウロンの魔術",
	  "Fires a crushing bolt of dark sound.",
	  "圧倒的な暗黒の音のボルトを放つ。",
	  3, 26, 25, 30, 26, music_wizardry_of_sauron },
	{ 26, "The Voice of Saruman", "サルマンの甘言",
	  "While you sing, the monsters in sight may be charmed.",
	  "歌っている間、視界内のモンスターを魅了することがある。",
	  3, 29, 8, 41, 30, music_voice_of_saruman },
	{ 27, "Ainulindale", "『アイヌリンダレ』",
	  "While you sing, you take the form of one of the Valar.",
	  "歌っている間、ヴァラールの姿になる。",
	  3, 34, 16, 43, 35, music_ainulindale },
	{ 28, "The Horns of Ylmir", "イルミアの角笛",
	  "Destroys everything around you.",
	  "周囲の全てを破壊する。",
	  3, 35, 40, 46, 50, music_horns_of_ylmir },
	{ 29, "Fingolfin's Challenge", "フィンゴルフィンの挑戦",
	  "While you sing, nothing can harm you.",
	  "歌っている間、何者もあなたを傷つけられない。",
	  3, 40, 20, 50, 68, music_fingolfins_challenge },
	{ 30, "Firiel's Song", "フィリエルの歌",
	  "While you sing, the corpses around you rise again to serve you.",
	  "歌っている間、周囲の死体がよみがえってあなたに仕える。",
	  3, 42, 20, 62, 73, music_firiels_song },
	{ 31, "Luthien's Mourning", "ルシエンの鎮魂",
	  "While you sing, you become a shadow that passes through walls.",
	  "歌っている間、壁を通り抜ける影の姿になる。",
	  3, 50, 20, 70, 200, music_luthiens_mourning },
};
// clang-format on

const realm_spells music_realm = { music_spells, 32, "未知の歌(%d)を歌った。" };

// The handlers are reached through the rows of music_spells, so each must take the context and
// deal with info mode itself. A spell's number is its place in that table, and the count of 32 in
// music_realm has to match the table's size.
void cast_music_spell(int spell, byte level)
{
	run_spell_row(REALM_MUSIC, spell, level);
}
