// What the spell and class-art menus show in the Japanese game: every
// realm row's Japanese name and description, its information text at a low
// and a high level and power, and the class arts' names, descriptions and
// information texts hold no English words.
#include "realm_cast_fixture.h"

#include "magic/cmd7.h"
#include "support/english_words.h"

namespace {

class SpellTexts : public RealmCast {};

TEST_F(SpellTexts, EveryRealmRowIsJapanese)
{
	init_spell_tables();
	int rows = 0;
	for (int r = 1; r < MAX_REALM; r++) {
		const realm_spells *t = realm_spell_table[r];
		for (int i = 0; i < t->count; i++) {
			const spell_row &row = t->rows[i];
			SCOPED_TRACE(testing::Message() << "realm " << r << " spell " << (int)row.num);
			rows++;
			EXPECT_EQ(joined(english_words(row.jname ? row.jname : "")), "") << row.jname;
			EXPECT_EQ(joined(english_words(row.jdesc ? row.jdesc : "")), "") << row.jdesc;
			if (!row.cast) continue;
			for (int lev : { 1, 50 })
				for (int power : { 0, 10 }) {
					std::string text = info(r, row.num, lev, power);
					EXPECT_EQ(joined(english_words(text)), "") << text << " (level " << lev << " power " << power << ")";
				}
		}
	}
	EXPECT_GT(rows, 500);
}

TEST_F(SpellTexts, EveryClassArtRowIsJapanese)
{
	struct art {
		const magic_power *rows;
		int count;
		magic_power_info info;
	} arts[] = {
		{ mindcraft_powers, MINDCRAFT_POWERS, mindcraft_info },
		{ necro_powers, NECRO_POWERS, necro_info },
		{ mimic_powers, MIMIC_POWERS, mimic_info },
	};
	for (const art &a : arts)
		for (int i = 0; i < a.count; i++) {
			const magic_power &p = a.rows[i];
			SCOPED_TRACE(p.name);
			EXPECT_EQ(joined(english_words(p.jname)), "") << p.jname;
			EXPECT_EQ(joined(english_words(p.desc)), "") << p.desc;
			for (int lev : { 1, 50 }) {
				p_ptr->lev = (s16b)lev;
				char buf[MAGIC_POWER_INFO_LEN] = "";
				a.info(buf, i);
				EXPECT_EQ(joined(english_words(buf)), "") << buf;
			}
		}
}

} // namespace
