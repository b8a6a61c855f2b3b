#pragma once
// How far the Boolean work of a press has come: the jobs planned and the
// jobs done since the count was last reset. Any thread may count; the window
// that shows the progress reads the count. The plan grows as the work
// proceeds (a tree of fuses plans its next level when the last is done), so
// the count tells how much is done of what is known so far.
namespace acad::progress {

struct Count {
    int done = 0;
    int planned = 0;
};

void reset();
void plan(int jobs = 1);
void done(int jobs = 1);
Count count();

} // namespace acad::progress
