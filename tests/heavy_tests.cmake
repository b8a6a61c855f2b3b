# The longest tests start first, beside the fuzz test, on a build that has
# not yet learnt the tests' times: started last, any of them would hold the
# whole run up on its own. Read by ctest after the tests are discovered.
set(torvil_heavy_tests
    app.WindowTest.EveryButtonAndMenuItemRunsWithoutBreakingAnything 9000
    figure.C.WholeFigure.InitialPoseIsOneBodyInItsPoseColoursAndScalesWithItsHeight 7000
    figure.ru.WholeFigure.TurnedHeadsTopIsItsHighestSkullBall 6000
    figure.ru.Shoulders.SkinJoinsTheShoulderToTheTrunksTop 5000
    pictures.Pictures.CommittedSlowPicturesAreWhatTheMakerMakesToday 4000
    pictures.Pictures.CommittedPicturesAreWhatTheMakerMakesToday 3000
    pictures.ru.Pictures.CommittedPicturesAreWhatTheMakerMakesToday 3000
    figure.ru.WholeFigure.BadColourTextStopsThePressAtItsFirstRead 3000
    pipes.ru.RibbedCounts.ThreeHundredSixtyOverlappingRibsOfACouplingAreTheirUnion 2500)
list(LENGTH torvil_heavy_tests torvil_heavy_count)
math(EXPR torvil_heavy_last "${torvil_heavy_count} - 1")
foreach(i RANGE 0 ${torvil_heavy_last} 2)
    math(EXPR j "${i} + 1")
    list(GET torvil_heavy_tests ${i} name)
    list(GET torvil_heavy_tests ${j} cost)
    set_tests_properties(${name} PROPERTIES COST ${cost})
endforeach()

# Each of these draws the whole worker figure, or a shoulder's skin, at
# several minutes of processor time a press; together they would take most
# of the run. Each runs under one locale only, the two locales shared out
# among them so that the whole figure is drawn under both; the numbers they
# type are read by the same routines that the figure's other tests check
# under both locales.
set_tests_properties(
    figure.ru.WholeFigure.InitialPoseIsOneBodyInItsPoseColoursAndScalesWithItsHeight
    figure.C.WholeFigure.TurnedHeadsTopIsItsHighestSkullBall
    figure.C.Shoulders.SkinJoinsTheShoulderToTheTrunksTop
    figure.C.WholeFigure.BadColourTextStopsThePressAtItsFirstRead
    pictures.ru.Pictures.CommittedSlowPicturesAreWhatTheMakerMakesToday
    PROPERTIES DISABLED TRUE)

# The coupling of 360 overlapping ribs, the heaviest of the counts' tests,
# runs under the Russian locale only; the counts' other tests type their
# numbers under both.
set_tests_properties(pipes.C.RibbedCounts.ThreeHundredSixtyOverlappingRibsOfACouplingAreTheirUnion
    PROPERTIES DISABLED TRUE)
