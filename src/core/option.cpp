// The option flags and the tables that describe them.
#include "core/option.h"

#include <cstring>

// Every flag starts at its default, so code that runs before the start-up
// copies option_flag into the variables already sees sensible values.

bool always_show_list = true;
bool english_object = false;
bool english_monster = false;
bool english_others = false;
bool old_way_of_jod = false;
// Both names share one object, so a write through either shows in the other. Only old_way_of_jod
// has a table row; looking up or resetting that row covers both.
bool &old_way_of_kaz = old_way_of_jod;
bool use_command_menu = true;

bool rogue_like_commands = false;
// When on, msg_flush accepts the first key pressed. When off, it waits for Escape, space, newline
// or return and calls bell() for other keys.
bool quick_messages = true;
bool other_query_flag = false;
bool carry_query_flag = false;
bool use_old_target = false;
bool always_pickup = false;
bool prompt_pickup_heavy = true;
bool always_repeat = true;
bool depth_in_feet = false;
bool stack_force_notes = true;
bool stack_force_costs = false;
bool show_labels = true;
bool show_weights = true;
bool show_inven_graph = true;
bool show_equip_graph = true;
bool show_store_graph = true;
bool show_choices = true;
bool show_details = true;
bool ring_bell = false;
// Picks the colour of the prompt that msg_flush draws: light blue when on, white when off.
bool use_color = true;

bool find_ignore_stairs = false;
bool find_ignore_doors = true;
bool find_cut = false;
bool find_examine = true;
bool disturb_move = false;
bool disturb_near = true;
bool disturb_panel = true;
bool disturb_state = true;
bool disturb_minor = true;
bool disturb_other = false;
bool alert_hitpoint = false;
bool alert_failure = false;
bool last_words = true;
bool speak_unique = true;
bool auto_destroy = true;
bool wear_confirm = true;
bool confirm_stairs = false;
bool disturb_pets = false;
bool easy_open = true;
bool easy_disarm = true;
bool easy_tunnel = false;

bool auto_haggle = true;
bool auto_scum = true;
bool stack_allow_items = true;
bool stack_allow_wands = true;
bool expand_look = false;
bool expand_list = false;
bool view_perma_grids = true;
bool view_torch_grids = false;
bool dungeon_align = true;
bool dungeon_stair = true;
bool flow_by_sound = false;
bool flow_by_smell = false;
bool player_symbols = false;
bool plain_descriptions = true;
bool smart_learn = false;
bool smart_cheat = false;
bool stupid_monsters = false;
bool small_levels = true;
bool empty_levels = true;

bool view_reduce_lite = false;
bool view_reduce_view = false;
bool avoid_abort = false;
bool avoid_other = false;
bool flush_failure = true;
bool flush_disturb = false;
bool flush_command = false;
bool fresh_before = true;
bool fresh_after = false;
// When on, cmsg_print calls Term_fresh after each message it draws on the top line. With auto_more
// also on it has no effect there, because cmsg_print returns before reaching that step.
bool fresh_message = false;
bool compress_savefile = true;
bool hilite_player = false;
bool view_yellow_lite = false;
bool view_bright_lite = false;
bool view_granite_lite = false;
bool view_special_lite = false;
bool center_player = false;

bool flavored_attacks = true;
bool exp_need = false;
bool autoload_old_colors = false;
// When on, cmsg_print records the message and updates the message window but draws nothing on the
// top line. The check comes after the flush of a full line, so switching this on while text is
// already showing can still bring up one more prompt.
bool auto_more = false;
bool player_char_health = true;

bool maximize = true;
bool preserve = true;
bool autoroll = true;
bool point_based = false;
bool permanent_levels = false;
bool ironman_rooms = false;
bool take_notes = true;
bool auto_notes = true;
bool fast_autoroller = false;
bool wexmire_monsters = false;
bool orlimar_monsters = false;
bool mirthwyn_monsters = false;
bool always_small_level = false;
bool fate_option = true;

// Read by the game but offered on no options page: false in every game
// begun here.
bool vanilla_town = false;
// Neither this flag nor vanilla_town has a row in the three tables, so option_find cannot reach
// them and option_reset_defaults leaves their values alone.
bool vosk_monsters = false;

bool testing_stack = true;
bool testing_carry = true;

bool cheat_peek = false;
bool cheat_hear = false;
bool cheat_room = false;
bool cheat_xtra = false;
bool cheat_know = false;
bool cheat_live = false;
bool autosave_l = false;
bool autosave_t = false;

// The settings from here to hitpoint_warn have no table row either. option_reset_defaults does not
// touch them, so code that wants them back at these values must set them itself.
bool wizard = false;
bool use_sound = false;
u16b noscore = 0;
s16b autosave_freq = 0;
byte delay_factor = 0;
byte hitpoint_warn = 0;

// One word per page, one bit per row: auto_more is page 5, bit 4, so its place is option_flag[5] &
// 0x10. The words begin at zero whatever the defaults are, so they do not match the variables
// above until something fills them in.
u32b option_flag[OPT_PAGE_MAX];
u32b option_mask[OPT_PAGE_MAX];
u32b window_flag[OPT_WINDOW_MAX];
u32b window_mask[OPT_WINDOW_MAX];

// Holds the in-game help switch until the player record is bound to it.
static bool help_enabled_unbound = true;

// The initial values above and the norm column state the same default twice, so change both
// together. Adding a row without raising OPTION_INFO_ROWS gives too many initialisers and does not
// compile. A page and bit pair must stay unique here, or two options would share one bit of
// option_flag. Gaps are harmless (page 5 has no bit 5), and position does not matter: point_based
// holds bit 17 between rows with bits 3 and 5. The table is not const because option_bind_help
// changes a row's var.
option_row option_info[OPTION_INFO_ROWS + 1] = {
	// Page 1: interface.
	{ &rogue_like_commands, 0, 1, 0, "rogue_like_commands", "ローグ風キー配置を使用する" },
	{ &quick_messages, 1, 1, 1, "quick_messages", "クイック・メッセージを使用する" },
	{ &other_query_flag, 0, 1, 2, "other_query_flag", "様々な事について事前に確認する" },
	{ &carry_query_flag, 0, 1, 3, "carry_query_flag", "アイテムを拾う前に確認する" },
	{ &use_old_target, 0, 1, 4, "use_old_target", "常に以前のターゲットを指定する" },
	{ &always_pickup, 0, 1, 5, "always_pickup", "常にアイテムを拾う" },
	{ &prompt_pickup_heavy, 1, 1, 6, "prompt_pickup_heavy", "重いアイテムを拾う前に確認する" },
	{ &always_repeat, 1, 1, 7, "always_repeat", "コマンド自動繰り返し" },
	{ &depth_in_feet, 0, 1, 8, "depth_in_feet", "ダンジョンの深さをフィートで表示する" },
	{ &stack_force_notes, 1, 1, 9, "stack_force_notes", "異なる銘のアイテムをまとめる" },
	{ &stack_force_costs, 0, 1, 10, "stack_force_costs", "異なる割引表示のアイテムをまとめる" },
	{ &show_labels, 1, 1, 11, "show_labels", "装備一覧で装備場所を表示する" },
	{ &show_weights, 1, 1, 12, "show_weights", "アイテム一覧で重量を表示する" },
	{ &show_inven_graph, 1, 1, 13, "show_inven_graph", "持ち物をグラフィクス表示する" },
	{ &show_equip_graph, 1, 1, 14, "show_equip_graph", "装備をグラフィクス表示する" },
	{ &show_store_graph, 1, 1, 15, "show_store_graph", "店の品物をグラフィクス表示する" },
	{ &show_choices, 1, 1, 16, "show_choices", "持ち物/装備ウィンドウに選択アイテム表示" },
	{ &show_details, 1, 1, 17, "show_details", "モンスターの思い出を詳しく表示する" },
	{ &ring_bell, 0, 1, 18, "ring_bell", "ビープ音を鳴らす(エラー時など)" },
	{ &use_color, 1, 1, 19, "use_color", "可能ならカラーで表示（遅い）" },

	// Page 2: disturbance.
	{ &find_ignore_stairs, 0, 2, 0, "find_ignore_stairs", "階段は通過する" },
	{ &find_ignore_doors, 1, 2, 1, "find_ignore_doors", "ドアは通過する" },
	{ &find_cut, 0, 2, 2, "find_cut", "既知の曲り角は通過する" },
	{ &find_examine, 1, 2, 3, "find_examine", "曲り角かもしれない場合通過する" },
	{ &disturb_move, 0, 2, 4, "disturb_move", "どこのモンスターが動いても行動を中止する" },
	{ &disturb_near, 1, 2, 5, "disturb_near", "視界内モンスターが動いたら行動を中止する" },
	{ &disturb_panel, 1, 2, 6, "disturb_panel", "画面スクロール時に行動を中止する" },
	{ &disturb_state, 1, 2, 7, "disturb_state", "自分のステータス変化時に行動を中止する" },
	{ &disturb_minor, 1, 2, 8, "disturb_minor", "些細なことが起きても行動を中止する" },
	{ &disturb_other, 0, 2, 9, "disturb_other", "様々なことが起きたら行動を中止する" },
	{ &alert_hitpoint, 0, 2, 10, "alert_hitpoint", "低ヒットポイントの警告時にビープを鳴らす" },
	{ &alert_failure, 0, 2, 11, "alert_failure", "様々なミスを警告するときにビープを鳴らす" },
	{ &last_words, 1, 2, 12, "last_words", "キャラクターが死んだ時遺言をのこす" },
	{ &speak_unique, 1, 2, 13, "speak_unique", "店主やユニークモンスターがしゃべる" },
	{ &auto_destroy, 1, 2, 14, "auto_destroy", "「無価値」なアイテムを破壊する時確認しない" },
	{ &wear_confirm, 1, 2, 15, "confirm_wear", "呪われた物を装備する時確認する" },
	{ &confirm_stairs, 0, 2, 16, "confirm_stairs", "別の階に行く時確認する" },
	{ &disturb_pets, 0, 2, 17, "disturb_pets", "視界にいるペットが動いたら行動を中止する" },
	{ &easy_open, 1, 2, 18, "easy_open", "自動的にドアを開ける" },
	{ &easy_disarm, 1, 2, 19, "easy_disarm", "自動的に罠を解除する" },
	{ &easy_tunnel, 0, 2, 20, "easy_tunnel", "自動的に壁を掘る" },

	// Page 3: game play.
	{ &auto_haggle, 1, 3, 0, "auto_haggle", "店で値切り交渉をしない" },
	{ &auto_scum, 1, 3, 1, "auto_scum", "階の雰囲気自動選り好み" },
	{ &stack_allow_items, 1, 3, 2, "stack_allow_items", "同種の武器や防具をまとめる" },
	{ &stack_allow_wands, 1, 3, 3, "stack_allow_wands", "同種のワンド/スタッフ/ロッドをまとめる" },
	{ &expand_look, 0, 3, 4, "expand_look", "「回りを調べる」コマンドを拡張する" },
	{ &expand_list, 0, 3, 5, "expand_list", "「一覧」コマンドを拡張する" },
	{ &view_perma_grids, 1, 3, 6, "view_perma_grids", "明るい場所はそのままにする" },
	{ &view_torch_grids, 0, 3, 7, "view_torch_grids", "明かりで照らした場所はそのままにする" },
	{ &dungeon_align, 1, 3, 8, "dungeon_align", "ダンジョン生成時に部屋をそろえる" },
	{ &dungeon_stair, 1, 3, 9, "dungeon_stair", "階段をつなげてダンジョンを生成する" },
	{ &flow_by_sound, 0, 3, 10, "flow_by_sound", "モンスターは現在の位置を追跡する(超重い)" },
	{ &flow_by_smell, 0, 3, 11, "flow_by_smell", "モンスターは最近の位置を追跡する(超重い)" },
	{ &player_symbols, 0, 3, 12, "player_symbols", "プレイヤーを特別な記号で表示する" },
	{ &plain_descriptions, 1, 3, 13, "plain_descriptions", "アイテムの記述を簡略にする" },
	{ &smart_learn, 0, 3, 14, "smart_learn", "モンスターは失敗を学習する" },
	{ &smart_cheat, 0, 3, 15, "smart_cheat", "モンスターはプレイヤーの弱みを突く" },
	{ &stupid_monsters, 0, 3, 16, "stupid_monsters", "モンスターが間抜けな行動をとる" },
	{ &small_levels, 1, 3, 17, "small_levels", "非常に小さいフロアの生成を可能にする" },
	{ &empty_levels, 1, 3, 18, "empty_levels", "空っぽの「アリーナ」レベルの生成を可能にする" },

	// Page 4: efficiency.
	{ &view_reduce_lite, 0, 4, 0, "view_reduce_lite", "走っているときは明かりの半径を減少する" },
	{ &view_reduce_view, 0, 4, 1, "view_reduce_view", "街では視野を狭くする" },
	{ &avoid_abort, 0, 4, 2, "avoid_abort", "連続コマンドはキー入力で中断しない" },
	{ &avoid_other, 0, 4, 3, "avoid_other", "特別な色を使用しない(遅い)" },
	{ &flush_failure, 1, 4, 4, "flush_failure", "様々なミス発生時に入力をクリアする" },
	{ &flush_disturb, 0, 4, 5, "flush_disturb", "障害発生時に入力をクリアする" },
	{ &flush_command, 0, 4, 6, "flush_command", "コマンド前に常に入力をクリアする" },
	{ &fresh_before, 1, 4, 7, "fresh_before", "コマンド前に画面を再描画する" },
	{ &fresh_after, 0, 4, 8, "fresh_after", "コマンド後に画面を再描画する" },
	{ &fresh_message, 0, 4, 9, "fresh_message", "メッセージの後に画面を再描画する" },
	{ &compress_savefile, 1, 4, 10, "compress_savefile", "セーブ・ファイル中のメッセージを圧縮する" },
	{ &hilite_player, 0, 4, 11, "hilite_player", "プレイヤーにカーソルを合わせる" },
	{ &view_yellow_lite, 0, 4, 12, "view_yellow_lite", "明かりの範囲を特別な色で表示する" },
	{ &view_bright_lite, 0, 4, 13, "view_bright_lite", "視界の範囲を特別な色で表示する" },
	{ &view_granite_lite, 0, 4, 14, "view_granite_lite", "壁を特別な色で表示する(重い)" },
	{ &view_special_lite, 0, 4, 15, "view_special_lite", "床を特別な色で表示する(重い)" },
	{ &center_player, 0, 4, 16, "center_player", "プレイヤーを画面の中心に置く (超重い)" },

	// Page 5: program options.
	{ &flavored_attacks, 1, 5, 0, "flavored_attacks", "戦闘時に馬鹿げたメッセージを表示する" },
	{ &help_enabled_unbound, 1, 5, 1, "ingame_help", "ゲーム中の状況依存ヘルプ" },
	{ &exp_need, 0, 5, 2, "exp_need", "次のレベルに必要な経験値を表示する" },
	{ &autoload_old_colors, 0, 5, 3, "old_colors", "旧来の配色を使用する(再起動後に有効)" },
	{ &auto_more, 0, 5, 4, "auto_more", "'-続く-'を自動的にクリアする" },
	{ &player_char_health, 1, 5, 6, "player_char_health", "プレイヤーの健康状態を表示に反映させる。" },

	// Page 6: birth options (bits not in table order).
	{ &maximize, 1, 6, 1, "maximize", "最大化モード使用" },
	{ &preserve, 1, 6, 2, "preserve", "保存モード使用" },
	{ &autoroll, 1, 6, 3, "autoroll", "能力値の'最小値'を指定" },
	{ &point_based, 0, 6, 17, "point_based", "ポイントによるキャラクター生成を行う" },
	{ &permanent_levels, 0, 6, 5, "permanent_levels", "固定のダンジョンを生成する" },
	{ &ironman_rooms, 0, 6, 6, "ironman_rooms", "（鉄人用）常に普通でない部屋を生成する" },
	{ &take_notes, 1, 6, 7, "take_notes", "メモをファイルに記録する" },
	{ &auto_notes, 1, 6, 8, "auto_notes", "重要な出来事を自動的にメモする" },
	{ &fast_autoroller, 0, 6, 10, "fast_autoroller", "高速オートローラー(マルチユーザーシステムは禁止)" },
	{ &wexmire_monsters, 0, 6, 11, "wexmire_monsters", "'ウェクスマイア'のモンスターを登場させる" },
	{ &orlimar_monsters, 0, 6, 13, "orlimar_monsters", "'オーリマール'のモンスターを登場させる" },
	{ &mirthwyn_monsters, 0, 6, 14, "mirthwyn_monsters", "'マースウィン'のモンスターを登場させる" },
	{ &always_small_level, 0, 6, 16, "always_small_levels", "常に小さいフロアを生成する" },
	{ &fate_option, 1, 6, 18, "fate_option", "運命の影響を受ける" },

	// Page 7: stacking.
	{ &testing_stack, 1, 7, 0, "testing_stack", "床に複数アイテムをおける" },
	{ &testing_carry, 1, 7, 1, "testing_carry", "モンスターがアイテムを運ぶ" },

	// Page 0: Japanese-edition options.
	{ &always_show_list, 1, 0, 0, "always_show_list", "選択時には常に一覧を表示する" },
	{ &english_object, 0, 0, 1, "english_object", "アイテム名を英語で表示する" },
	{ &english_monster, 0, 0, 2, "english_monster", "モンスター名を英語で表示する" },
	{ &english_others, 0, 0, 4, "english_others", "種族/職業/称号を英語で表示する" },
	{ &old_way_of_jod, 0, 0, 5, "old_way_of_jod", "複数アイテムの表示を従来の形式にする" },
	{ &use_command_menu, 1, 0, 6, "use_command_menu", "メニューによるコマンド選択を有効にする" },

	{ nullptr, 0, 0, 0, nullptr, nullptr },
};

// The page and bit pairs here overlap those of option_info: cheat_peek and always_show_list are
// both page 0, bit 0. They must therefore not be used to index option_flag. option_find does not
// search this table, but option_reset_defaults does clear these switches.
option_row cheat_info[CHEAT_INFO_ROWS + 1] = {
	{ &cheat_peek, 0, 0, 0, "cheat_peek", "アイテムの生成をのぞき見る" },
	{ &cheat_hear, 0, 0, 1, "cheat_hear", "モンスターの生成をのぞき見る" },
	{ &cheat_room, 0, 0, 2, "cheat_room", "ダンジョンの生成をのぞき見る" },
	{ &cheat_xtra, 0, 0, 3, "cheat_xtra", "その他の事をのぞき見る" },
	{ &cheat_know, 0, 0, 4, "cheat_know", "完全なモンスターの思い出を知る" },
	{ &cheat_live, 0, 0, 5, "cheat_live", "死を回避することを可能にする" },
	{ nullptr, 0, 0, 0, nullptr, nullptr },
};

// Bits 6 and 7 carry on from the cheat rows' 0 to 5, so the two tables together can be packed into
// one byte without a clash.
option_row autosave_info[AUTOSAVE_INFO_ROWS + 1] = {
	{ &autosave_l, 0, 0, 6, "autosave_l", "新しい階に入る度に自動セーブする" },
	{ &autosave_t, 0, 0, 7, "autosave_t", "一定ターン毎に自動セーブする" },
	{ nullptr, 0, 0, 0, nullptr, nullptr },
};

// The index is the bit number, so the null entries in the middle hold later names in place:
// without the one at 10, the name at 11 would describe the wrong bit. The entry at 6, for
// messages, belongs to mask 0x40. Test an entry for null before printing it.
cptr window_flag_desc[32] = {
	"持ち物/装備一覧",
	"装備/持ち物一覧",
	"呪文一覧",
	"キャラクタ情報",
	"視界内のモンスター",
	"IRCメッセージ",
	"メッセージ",
	"ダンジョン全体図",
	"モンスターの思い出",
	"アイテムの詳細",
	nullptr,
	"記念撮影",
	nullptr,
	nullptr,
	"ゴルヴァー・メッセージ",
	"ゴルヴァー・ステータス",
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
	nullptr,
};

// Finds the row by its key, not by a fixed index, so rows may be added or moved freely. The key
// stays the same when var is redirected, so the search also works after an earlier binding.
static option_row *help_row()
{
	// The description alone ends the scan. A row that only reserves a bit may have a null var, but
	// it still needs a description, or the rows after it would be cut off.
	for (option_row *r = option_info; r->desc; r++)
		if (r->key && !std::strcmp(r->key, "ingame_help")) return r;
	// Reached only if the key is renamed or the row removed; option_bind_help then does nothing.
	return nullptr;
}

// The row keeps the pointer, so the flag must stay valid for as long as the table is used. A later
// call can move the row to another flag, but it reads the value through the old pointer first, so
// the old flag must still exist then.
void option_bind_help(bool *flag)
{
	option_row *r = help_row();
	// With no row or a null flag the present binding stays in force.
	if (!r || !flag) return;
	*flag = *r->var;
	// The pointer moves only after the value has been copied. In the other order the copy would
	// read the new flag itself and the current setting would be lost: help switched off beforehand
	// would come back as whatever the new flag held.
	r->var = flag;
}

// Returns the live row, not a copy, so a change made through it takes effect at once. Matching is
// by key and case-sensitive, not by variable name: "confirm_wear" finds a row, "wear_confirm"
// gives null.
option_row *option_find(cptr key)
{
	if (!key) return nullptr;
	for (option_row *r = option_info; r->desc; r++) {
		// Skipping rows without a variable means that a caller given a row can write through var
		// without testing it. The key test keeps strcmp away from a null pointer.
		if (!r->var || !r->key) continue;
		if (!std::strcmp(r->key, key)) return r;
	}
	return nullptr;
}

// Writes through each row's var, so once option_bind_help has run, this resets the bound flag and
// no longer help_enabled_unbound.
void option_reset_defaults()
{
	// The tables decay to plain pointers here and their lengths are lost, so the loop below
	// depends on each one ending with a null description.
	option_row *tables[] = { option_info, cheat_info, autosave_info };
	// Rows that only reserve a bit have no variable to set and are passed over. Any norm other
	// than 0 counts as on.
	for (option_row *t : tables)
		for (option_row *r = t; r->desc; r++)
			if (r->var) *r->var = (r->norm != 0);
}
