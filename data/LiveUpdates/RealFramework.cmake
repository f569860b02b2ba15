# The real-time framework: the control base, the manager (subscriptions, dispatch, pacing),
# the type table and the record source. The market library compiles these sources as its
# own; the order library compiles them again into a private copy of its own.
set(KAVRA_REAL_FRAMEWORK_SOURCES
  LiveUpdatesImpl.cpp LiveUpdatesScript.cpp LiveUpdatesWindow.cpp
  LiveUpdatesManager.cpp RealSubscriptions.cpp RealDispatch.cpp
  RealTypeTable.cpp RealDataSource.cpp RealInsertRows.cpp RealPacketQueue.cpp)
list(TRANSFORM KAVRA_REAL_FRAMEWORK_SOURCES PREPEND "${CMAKE_CURRENT_LIST_DIR}/src/")
set(KAVRA_REAL_FRAMEWORK_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/include")
set(KAVRA_REAL_FRAMEWORK_PRIVATE_INCLUDE "${CMAKE_CURRENT_LIST_DIR}/src")
