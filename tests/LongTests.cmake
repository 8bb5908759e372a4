# The longest tests, by their seconds in a Debug build with sanitizers on a loaded machine:
# a parallel run on a fresh build folder starts them first instead of leaving one running
# alone at the end (after a run ctest keeps the times it measured and orders by those).
# Names no build has are passed over.
set(long_tests
  "PartyRoadTest.FromThePortalThroughSixQuestionsThreeAreasAndThePinataToThePhotoAndTheFinishScreen 510"
  "KitchenRoad.TwoRecipesFromThePortalToTheFinishByFingerDragsWithTheirAttemptsSentOnce 185"
  "DjWindowTest.TheDjTableWithItsFiveRecordButtonsAfterFourRounds 170"
  "SignUpRoadTest.InAWindowANewFamilyPlaysAWorldComesBackAndLogsInAgain 135"
  "SignUpRoadTest.HeadlessANewFamilyPlaysAWorldComesBackAndLogsInAgain 125"
  "TheatreTest.ThirteenInstrumentsOnceEachFamiliesFirstThenFourButtonsAndOneAttemptSent 100"
  "ChromaticWindowTest.TheFourthTurnShowsTwoGapsGoneAndFourButtonsHoldingTheirColours 70"
  "PassportRoadTest.InAWindowTheGamesTabAndTheStampedPage 65"
  "PortalGameRoadTest.HeadlessTapsWalkTheCompanionIntoAPortalAndThroughItsGame 65"
  "PlantWindowTest.AfterTheFirstNightTheDaySkyIsBackAndTheStemShowsGreenAboveTheSoil 60"
  "ConnectWindowTest.TheSymbolsBoardShowsOneLineInItsLevelsColourAndASymbolInEachHolder 55"
  "RideCatalogueTest.EachTileTakesTheCompanionInItsZoneReportsItAndReArms 50"
  "CoinsInLandsTest.EachVisitRestoresTheRoundStillRunningOrBeginsANewOne 50"
  "OceanTest.EveryKindIsLitteredAndTheCrabKeepsToTheFloor 45"
)
foreach(entry IN LISTS long_tests)
  string(REPLACE " " ";" entry "${entry}")
  list(GET entry 0 name)
  list(GET entry 1 seconds)
  set_tests_properties("${name}" PROPERTIES COST ${seconds})
endforeach()
