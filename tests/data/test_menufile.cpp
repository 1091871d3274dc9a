#include "data/menufile.h"

#include "core/message.h"
#include "core/util.h"
#include "core/util-deps.h"
#include "core/z-util.h"
#include "data/paths.h"

#include "data_fixture.h"

#include <ctime>
#include <string>
#include <vector>

static std::vector<std::string> menu_warnings;
static void menu_catch(cptr s)
{
	menu_warnings.push_back(s);
}

// The pref and user directories in a scratch tree; warnings are caught.
class MenuFile : public DataDir {
  protected:
	std::string pref, user;
	void (*old_plog)(cptr) = nullptr;

	void SetUp() override
	{
		DataDir::SetUp();
		pref = use_dir(DURNVEL_DIR_PREF, "pref");
		user = use_dir(DURNVEL_DIR_USER, "user");
		old_plog = plog_aux;
		plog_aux = menu_catch;
		menu_warnings.clear();
	}

	void TearDown() override
	{
		plog_aux = old_plog;
		DataDir::TearDown();
	}
};

TEST_F(MenuFile, EntriesLinksAndLabels)
{
	std::string text = "# menus\n"
	                   "C:0:Moving:0:1\n"
	                   "C:3:Never:0:2\n" // a sub-menu entry must be a command
	                   "C:1:Walk:1:;\n"
	                   "C:1:Esc:1:\\\\e\n" // the escapes are undone before the key text is read
	                   "C:1:Time\\: now:1:^T\n"
	                   "C:1:Short:1\n" // line 6: too few fields
	                   "C:13:Off:1:a\n"
	                   "S:1:0:1:3:Stroll\n"
	                   "S:1:12:1:3:Bad entry\n"
	                   "S:1:0\n"; // line 10
	for (int i = 0; i < 12; i++) text += "C:2:Item:1:" + std::string(1, (char)('a' + i)) + "\n";
	text += "C:2:Thirteenth:1:z\n";
	write(pref, "menu.prf", text);

	ASSERT_EQ(process_menu_file("menu.prf"), 0);
	EXPECT_EQ(max_menu[0], 1);
	EXPECT_STREQ(menu_info[0][0].label, "Moving");
	EXPECT_EQ(menu_info[0][0].is_command, 0);
	EXPECT_EQ(menu_info[0][0].key, 1);
	EXPECT_EQ(max_menu[3], 0);
	ASSERT_EQ(max_menu[1], 3);
	EXPECT_EQ(menu_info[1][0].key, ';');
	EXPECT_EQ(menu_info[1][1].key, 27);
	EXPECT_STREQ(menu_info[1][2].label, "Time: now");
	EXPECT_EQ(menu_info[1][2].key, 0x14);
	EXPECT_EQ(max_menu[2], 12);
	EXPECT_STREQ(menu_info[2][11].label, "Item");
	EXPECT_EQ(menu_info[2][11].key, 'l');
	ASSERT_EQ(max_menu_sp, 1);
	EXPECT_STREQ(special_menu_info[0].label, "Stroll");
	EXPECT_EQ(special_menu_info[0].cond_kind, 1);
	EXPECT_EQ(special_menu_info[0].cond_value, 3);
	EXPECT_EQ(menu_warnings, (std::vector<std::string>{ "menuerr: 6", "menuerr: 10" }));
}

TEST_F(MenuFile, TheUserFileWinsAndIncludesStartAfresh)
{
	write(pref, "menu.prf", "C:0:Pref:1:a\n");
	write(user, "menu.prf", "C:0:Before:1:a\nC:1:Before:1:b\n%:more.prf\nC:0:After:1:c\n");
	write(pref, "more.prf", "C:0:Included:1:d\n");
	ASSERT_EQ(process_menu_file("menu.prf"), 0);
	ASSERT_EQ(max_menu[0], 2);
	EXPECT_STREQ(menu_info[0][0].label, "Included");
	EXPECT_STREQ(menu_info[0][1].label, "After");
	EXPECT_EQ(max_menu[1], 0);

	// Missing everywhere: -1, and the tables stay.
	EXPECT_EQ(process_menu_file("none.prf"), -1);
	EXPECT_EQ(max_menu[0], 2);

	// An include of itself stops at the depth limit.
	write(user, "menu.prf", "%:menu.prf\nC:0:Self:1:a\n");
	ASSERT_EQ(process_menu_file("menu.prf"), 0);
	EXPECT_GE(max_menu[0], 1);
	EXPECT_STREQ(menu_info[0][0].label, "Self");
}

// A menu file that includes itself six times stops after a bounded number of
// files, saying which file and line it stopped at.
TEST_F(MenuFile, IncludesAreBoundedInNumber)
{
	std::string self;
	for (int i = 0; i < 6; i++) self += "%:menu.prf\n";
	self += "C:0:Self:1:a\n";
	write(user, "menu.prf", self);
	// Messages are kept only once a character exists.
	bool old_generated = character_generated;
	character_generated = TRUE;
	int before = message_num();
	time_t start = std::time(nullptr);
	ASSERT_EQ(process_menu_file("menu.prf"), 0);
	EXPECT_LT(std::time(nullptr) - start, 10);
	EXPECT_STREQ(menu_info[0][0].label, "Self");
	bool stopped = false;
	for (int age = 0; age < message_num() - before; age++) {
		std::string m = message_str(age);
		if (m.find("取り込むファイルが多すぎます") != std::string::npos && m.find("ファイル'menu.prf'の") == 0) stopped = true;
	}
	character_generated = old_generated;
	EXPECT_TRUE(stopped);
}
