# vandoria_library(<target> <folder under src/> [DEPS ...] [PRIVATE_DEPS ...] [EXCLUDE <subfolder> ...])
# One static library per subsystem from every source below its folder. DEPS are the targets
# below it that its headers use; the layering test checks that the includes agree.
function(vandoria_library target folder)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  set(root ${PROJECT_SOURCE_DIR}/src)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${root}/${folder}/${sub}/")
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vandoria_game_family(<family>)
# The games of one family, from every source below src/games/<family>/, as target
# vandoria_games_<family>. A family may use widgets, companion, activity and below (never
# world, pet, rewards or another family); its table registers each game's scene by name.
# Every family target is listed in the global property VANDORIA_GAME_FAMILIES.
function(vandoria_game_family family)
  set(deps vandoria_companion vandoria_activity)
  if(TARGET vandoria_widgets)
    list(APPEND deps vandoria_widgets)
  endif()
  vandoria_library(vandoria_games_${family} games/${family} DEPS ${deps})
  set_property(GLOBAL APPEND PROPERTY VANDORIA_GAME_FAMILIES vandoria_games_${family})
endfunction()
