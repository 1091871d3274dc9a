// Program entry for the terminal (ncursesw) front end.
#include <cstdio>

int main(int, char **)
{
    std::puts("Kestrune");
    return 0;
}
