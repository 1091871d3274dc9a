// The blows of the deep races: each race of level 31 and deeper fights in a
// way of its own, not with another race's list of blows copied whole.
#include "shipped_fixture.h"

#include "core/defines.h"

#include <map>
#include <string>

namespace {

class DeepBlows : public ShippedTables<DeepBlows> {
  protected:
	static void SetUpTestSuite()
	{
		ASSERT_TRUE(open_scratch("deepblows"));
		load(r_info_table);
		loaded = true;
	}
};

TEST_F(DeepBlows, NoTwoDeepRacesStrikeAlike)
{
	std::map<std::string, int> seen;
	int deep = 0;
	for (int i = 1; i < max_r_idx - 1; i++) {
		const monster_race &r = r_info[i];
		if (!r.name || (r.flags1 & RF1_UNIQUE) || r.level < 31 || !r.blow[0].method) continue;
		deep++;
		std::string key;
		for (const monster_blow &b : r.blow)
			if (b.method)
				key += std::to_string(b.method) + ":" + std::to_string(b.effect) + ":" + std::to_string(b.d_dice) + "d" +
				    std::to_string(b.d_side) + " ";
		auto [it, fresh] = seen.emplace(key, i);
		EXPECT_TRUE(fresh) << r_name + r.name << " strikes as " << r_name + r_info[it->second].name << ": " << key;
	}
	EXPECT_GT(deep, 300);
}

} // namespace
