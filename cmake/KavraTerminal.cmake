# The target `Terminal`: what `scripts/run.sh` builds before it starts the terminal, and no
# more (no test, fuzz or benchmark program): the programs it starts, the libraries the
# programs load by a fixed name, and every module the sample installation names, read from
# the sample's files ("FormControls.dll" in the control registry, `import PyAnalysis` in a
# screen's script), so that a module a new sample screen names is built without an edit
# here. Included after every deliverable, so that each name can be checked as a target.

# Started by scripts/run.sh.
set(kavra_terminal_programs ScreenShell LinkManager TradeServerDouble)
# Loaded by the programs themselves by a name their code holds: the form dialogs, the
# network data source and the real-time libraries.
set(kavra_terminal_loaded FormDialogs QuorixNetDataSource QuorixNetChannel LiveUpdates LiveOrders)
# Started by the terminal beside itself: the world clock; and the companion programs and
# libraries that work beside the terminal from its program folder: the log viewer, the
# request layout converter, the spreadsheet server, the option and passbook libraries.
list(APPEND kavra_terminal_loaded ZoneClock LogBrowser XmlBuilder SheetRtd OptionMath PassbookDriver)
# The chart setup dialogs, loaded by the application object for the group word "ChartBox".
list(APPEND kavra_terminal_loaded ChartSetup)
# The script helper each chart sheet starts for its user's Python.
list(APPEND kavra_terminal_programs SheetScriptHost)
# Design mode: the design variant of a form and the design dialogs (menu rights among them),
# both loaded by name by the application, and the small host that opens a screen in design
# mode (README: "Design mode").
list(APPEND kavra_terminal_loaded DesignerPanels DesignerDialogs)
list(APPEND kavra_terminal_programs DesignHost)

file(GLOB_RECURSE kavra_sample_files CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/sample/*.xml" "${CMAKE_SOURCE_DIR}/sample/*.ini" "${CMAKE_SOURCE_DIR}/sample/*.cfg")
set(kavra_sample_modules)
foreach(file ${kavra_sample_files})
  file(STRINGS "${file}" lines REGEX "[A-Za-z0-9_]+\\.dll|import [A-Za-z0-9_]+")
  foreach(line ${lines})
    string(REGEX MATCHALL "[A-Za-z0-9_]+\\.dll|import [A-Za-z0-9_]+" names "${line}")
    foreach(name ${names})
      string(REGEX REPLACE "^import |\\.dll$" "" name "${name}")
      list(APPEND kavra_sample_modules ${name})
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES kavra_sample_modules)

add_custom_target(Terminal)
foreach(name ${kavra_terminal_programs} ${kavra_terminal_loaded})
  if(NOT TARGET ${name})
    message(FATAL_ERROR "The terminal needs the target ${name}, which no folder defines")
  endif()
  add_dependencies(Terminal ${name})
endforeach()
# A name in the sample that is no target of ours (a Python module such as json, a module
# of another installation) is left to the program that loads it.
foreach(name ${kavra_sample_modules})
  if(TARGET ${name})
    add_dependencies(Terminal ${name})
  endif()
endforeach()
