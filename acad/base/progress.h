#pragma once
// How far the work of a press has come, in what the work costs: each job on
// solid pieces counts with the processor time it is expected to take (from
// its kind and the faces it is given, acad/jobs.h), planned as soon as the
// plan holds it, well before the job can start; a part of the work whose
// plan is made later is planned at first by an estimate, given back when
// the plan is made. Any thread may count; the window that shows the
// progress reads the count.
namespace acad::progress {

struct Count {
    double done = 0;
    double planned = 0;
};

void reset();
// Work planned (an estimate given back: negative).
void plan(double work);
void done(double work);
Count count();

} // namespace acad::progress
