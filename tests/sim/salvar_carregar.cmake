# A game saved by the simulator and loaded again plays on as the game that never stopped: 20 days
# straight, and 10 days saved then 10 days from the file, end on the same digest. Run by CTest as
#   cmake -DSIM=<quintavo-sim> -DBASE=<database folder> -DARQUIVO=<file to write> -P salvar_carregar.cmake
# Leagues only: every day of these 20 has a human club at the screen, so the tenth day is saved from a
# coach's turn, as the game saves (a day prepared without any coach would be prepared again on loading).
set(comum --pasta ${BASE} --divisoes 10 --humanos 2 --semente 11 --silencioso --sem-copa)

function(roda nome)
  execute_process(COMMAND ${SIM} ${ARGN}
    RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros TIMEOUT 600)
  if(NOT codigo EQUAL 0 OR erros MATCHES "aviso|runtime error|AddressSanitizer")
    message(FATAL_ERROR "quintavo-sim ${ARGN}: código ${codigo}\n${saida}${erros}")
  endif()
  string(REGEX MATCH "Resumo: [0-9a-f]+" resumo "${saida}")
  set(${nome} "${resumo}" PARENT_SCOPE)
endfunction()

file(REMOVE ${ARQUIVO})
roda(direto ${comum} --dias 20 --resumo)
roda(antes ${comum} --dias 10 --salvar ${ARQUIVO} --resumo)
roda(depois --pasta ${BASE} --carregar ${ARQUIVO} --dias 10 --resumo --verificar --silencioso --sem-copa)
if(direto STREQUAL "" OR NOT direto STREQUAL depois)
  message(FATAL_ERROR "20 dias seguidos: \"${direto}\"; 10 dias, salvo, 10 dias: \"${depois}\"")
endif()
if(antes STREQUAL depois)
  message(FATAL_ERROR "os 10 dias depois de carregar não mudaram o mundo")
endif()
message(STATUS "mesmo resumo: ${depois}")
