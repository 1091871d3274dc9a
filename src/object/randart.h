// Random artifacts: powers drawn from the random-artifact parts, and their
// generated names (letter trigrams trained on a word list, or the name files).
#pragma once

#include "core/h-basic.h"
#include "core/types.h"

// Longest name an artifact gets, with its terminating NUL.
#define RANDART_NAME_LEN 80

// Letter statistics of the name generator: index 26 is the start of a word
// as a context and its end as a next letter.
extern u16b lprobs[27][27][27];
extern u16b ltotal[27][27];
// The built-in word list the statistics are trained on (one word a line).
extern cptr const artifact_names_list;

// Turns the object into a random artifact; the scroll lets the player name it.
bool create_artifact(object_type *o_ptr, bool a_scroll, bool get_name);
// Chooses one part for the artifact being made; FALSE when none fits.
bool grab_one_power(int *ra_idx, object_type *o_ptr, bool good, s16b *ra_numbers);

// Adds the words of a text to the letter statistics.
void build_prob(cptr learn);
// A generated word of 5 to 9 letters (static buffer).
char *make_word(void);
// A Japanese name from the two name files (static buffer).
char *make_jword(void);
// A full name in return_name (RANDART_NAME_LEN bytes).
void get_random_name(char *return_name);
// Appends a bracketed name to out (RANDART_NAME_LEN bytes in all).
void get_table_name(char *out);

// The artifact-creation scroll: TRUE when an object was chosen.
bool artifact_scroll(void);

void give_activation_power(object_type *o_ptr);
int get_activation_power(void);
