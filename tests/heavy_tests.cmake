# The long tests: how many processors each keeps busy and how long it runs,
# read by ctest once it knows every discovered test.
#
# ctest runs tests side by side, -j places at once (scripts/test.sh: one
# place per processor), starting them longest first by their COST; a clean
# clone's build has not yet learnt the tests' times, so the long ones state
# theirs here. A test that draws the whole worker figure, or a shoulder's
# skin, keeps about four processors busy for a minute or more (its eight
# worker processes while the pieces are made, one or two in the last
# merges). Counted as one place each, eight of them started together and
# kept a load of 40 to 55 on the eight processors, each slowed as much.
#
# Each line declares one test, by its name as `ctest -N` lists it (ctest
# passes over a name it does not know without a word: a test renamed is
# renamed here too; `ctest --show-only=json-v1` shows what each test got):
#   <name> <processors> <seconds>
#  - processors (ctest's PROCESSORS): the places it takes. 2 for a test that
#    draws the whole figure or a shoulder's skin: at most four such presses
#    run at once on eight processors, and beside fewer of them the short
#    tests take up what the presses leave idle. 1 for a test that takes a
#    minute or more on one processor.
#  - seconds (ctest's COST): about how long it runs in the whole run on an
#    idle 8-processor machine. The longest start first, so that none of
#    them, started late, holds the end of the run up alone; the short tests
#    fill the run's end.
# A new test that draws the whole figure gets a line here with 2 and its
# time, one that takes a minute on one processor a line with 1. The tests of
# a program whose tests take seconds rather than tenths start before the
# others' by a COST for the whole program in CMakeLists.txt
# (add_locale_tests' COST; the bad-texts runs' COST).
set(torvil_heavy_tests
    # The figure stopped while shown and late in its press, then pressed
    # whole: three and a half presses in a row.
    window.ru.FigureLateStops.AfterEachTheNextPressGoesAsAFreshOneToTheSameFigure 2 700
    # The initial pose's whole figure: one drawing for its checks and the
    # body page's picture, then the figure at twice the height.
    figure.C.InitialPoseFigure 2 540
    figure.ru.WholeFigure.TurnedHeadsTopIsItsHighestSkullBall 2 350
    figure.ru.Shoulders.SkinJoinsTheShoulderToTheTrunksTop 2 340
    app.WindowTest.EveryButtonAndMenuItemRunsWithoutBreakingAnything 2 200
    figure.ru.WholeFigure.BadColourTextStopsThePressAtItsFirstRead 2 140
    window.ru.Moments/FigureStop.LeavesTheProgramRunningAndTheDrawingAsItStood/among_the_skins__runs_button_threads 2 90
    window.C.Moments/FigureStop.LeavesTheProgramRunningAndTheDrawingAsItStood/among_the_skins__runs_escape_processes 2 75
    # The coupling of 360 overlapping ribs.
    pipes.ru.RibbedCounts.ThreeHundredSixtyOverlappingRibsOfACouplingAreTheirUnion 2 120
    # Every part's picture made anew.
    pictures.Pictures.CommittedPicturesAreWhatTheMakerMakesToday 1 60
    pictures.ru.Pictures.CommittedPicturesAreWhatTheMakerMakesToday 1 60)
list(LENGTH torvil_heavy_tests torvil_heavy_count)
math(EXPR torvil_heavy_last "${torvil_heavy_count} - 1")
foreach(i RANGE 0 ${torvil_heavy_last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET torvil_heavy_tests ${i} name)
    list(GET torvil_heavy_tests ${j} processors)
    list(GET torvil_heavy_tests ${k} cost)
    set_tests_properties(${name} PROPERTIES PROCESSORS ${processors} COST ${cost})
endforeach()

# Each of these draws the whole worker figure, or a shoulder's skin, at
# several minutes of processor time a press; together they would take most
# of the run. Each runs under one locale only, the two locales shared out
# among them so that the whole figure is drawn under both; the numbers they
# type are read by the same routines that the figure's other tests check
# under both locales.
set_tests_properties(
    figure.ru.InitialPoseFigure
    figure.C.WholeFigure.TurnedHeadsTopIsItsHighestSkullBall
    figure.C.Shoulders.SkinJoinsTheShoulderToTheTrunksTop
    figure.C.WholeFigure.BadColourTextStopsThePressAtItsFirstRead
    PROPERTIES DISABLED TRUE)

# The figure's late stops and whole press in a row, allowed an hour.
set_tests_properties(window.ru.FigureLateStops.AfterEachTheNextPressGoesAsAFreshOneToTheSameFigure
    PROPERTIES TIMEOUT 3600)

# The coupling of 360 overlapping ribs, the heaviest of the counts' tests,
# runs under the Russian locale only; the counts' other tests type their
# numbers under both.
set_tests_properties(pipes.C.RibbedCounts.ThreeHundredSixtyOverlappingRibsOfACouplingAreTheirUnion
    PROPERTIES DISABLED TRUE)
