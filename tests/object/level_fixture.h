// The pack world with an empty message history read back with its repeats
// spelt out, for the tests of experience and levels of the character and
// of sentient weapons.
#pragma once

#include "pack_fixture.h"

#include "core/message.h"

struct LevelWorld : public PackWorld {
	void SetUp() override
	{
		PackWorld::SetUp();
		reset_messages();
		Rand_state_init(4242);
	}

	// Every message since the history was emptied, oldest first, a repeat
	// counted in a row listed as often as it was said; only the given text
	// when there is one.
	static std::vector<std::string> said(const std::string &only = "")
	{
		std::vector<std::string> out;
		for (int age = message_num() - 1; age >= 0; age--) {
			int slot = (message__next + MESSAGE_MAX - 1 - age) % MESSAGE_MAX;
			std::string text = message_str(age);
			int n = message__count[slot];
			// A repeat is shown with its count after the text.
			if (n > 1) text.erase(text.size() - (" <" + std::to_string(n) + "x>").size());
			if (!only.empty() && text != only) continue;
			for (int i = 0; i < n; i++) out.push_back(text);
		}
		return out;
	}
};
