// A screen that shows what the terminal can do: Japanese and English text in
// all sixteen colours, and messages with paging. It stands where the game's
// start-up will go.
#include "core/message.h"
#include "core/util.h"
#include "core/z-form.h"
#include "core/z-term.h"
#include "platform/gcu/main-gcu.h"


static void demo_put(int x, int y, byte a, cptr s)
{
    Term_putstr(x, y, -1, a, s);
}

void play_demo(void)
{
    static const cptr names[16][2] = {
        {"Dark", "黒"}, {"White", "白"}, {"Slate", "灰色"}, {"Orange", "橙色"},
        {"Red", "赤"}, {"Green", "緑"}, {"Blue", "青"}, {"Umber", "琥珀色"},
        {"Light Dark", "暗い灰色"}, {"Light White", "明るい灰色"}, {"Violet", "紫"},
        {"Yellow", "黄色"}, {"Light Red", "明るい赤"}, {"Light Green", "明るい緑"},
        {"Light Blue", "明るい青"}, {"Light Umber", "明るい琥珀色"},
    };

    Term_clear();
    demo_put(2, 1, TERM_YELLOW, "Kestrune ― 端末の見本 (terminal sample)");
    for (int i = 0; i < 16; i++) {
        demo_put(2, 3 + i, TERM_L_WHITE, format("%2d %-12s", i, names[i][0]));
        demo_put(18, 3 + i, (byte)i,
                 format("%-14s 竜の財宝を探して迷宮へ。Into the maze.", names[i][1]));
    }
    demo_put(2, 20, TERM_WHITE, "全角の文字は二つの桁を占めます。ｶﾀｶﾅ(半角) and ASCII mix freely.");
    Term_fresh();

    msg_print("ようこそ、冒険者よ。");
    msg_print("Messages sit side by side.");
    msg_print("長い知らせは七十二バイトごとに区切られ、区切るたびに続きを読む前にキーを押すよう求められます。");
    cmsg_print(TERM_L_GREEN, "#yColour#w codes and ## marks work too.");
    msg_print(nullptr);

    demo_put(27, 23, TERM_WHITE, "[何かキーを押してください]");
    Term_fresh();
    inkey();
}
