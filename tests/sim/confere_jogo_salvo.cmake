# A game saved by the simulator, checked as the saved-game fuzz target checks an input: accepted, every
# invariant holds, saved and loaded again to the same bytes. With CLUBES the game is built from a folder
# holding only the first CLUBES club files of Brazil and the name pool (no national teams: the fuzzer's
# seed, the smallest world), and with MAXIMO the file must stay within that many bytes. Run by CTest as
#   cmake -DSIM=<quintavo-sim> -DCONFERE=<confere-jogo-salvo> -DBASE=<database folder>
#         -DARQUIVO=<file to write> -DARGUMENTOS="<simulator options>" [-DCLUBES=<n>] [-DMAXIMO=<bytes>]
#         -P confere_jogo_salvo.cmake
separate_arguments(argumentos UNIX_COMMAND "${ARGUMENTOS}")
file(REMOVE ${ARQUIVO})
set(pasta ${BASE})
if(DEFINED CLUBES)
  set(pasta ${ARQUIVO}.base)
  file(REMOVE_RECURSE ${pasta})
  file(MAKE_DIRECTORY ${pasta}/teams/selecoes)
  file(GLOB brasileiros ${BASE}/teams/029_*.t15)
  list(SORT brasileiros)
  list(SUBLIST brasileiros 0 ${CLUBES} escolhidos)
  file(COPY ${escolhidos} DESTINATION ${pasta}/teams)
  file(COPY ${BASE}/confign1.nam DESTINATION ${pasta})
endif()
execute_process(COMMAND ${SIM} --pasta ${pasta} ${argumentos} --silencioso --salvar ${ARQUIVO}
  RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros TIMEOUT 600)
if(NOT codigo EQUAL 0 OR erros MATCHES "runtime error|AddressSanitizer")
  message(FATAL_ERROR "quintavo-sim ${ARGUMENTOS}: código ${codigo}\n${saida}${erros}")
endif()
file(SIZE ${ARQUIVO} tamanho)
if(DEFINED MAXIMO AND tamanho GREATER MAXIMO)
  message(FATAL_ERROR "o jogo salvo tem ${tamanho} bytes, mais que ${MAXIMO}")
endif()
execute_process(COMMAND ${CONFERE} ${ARQUIVO}
  RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros TIMEOUT 600)
if(NOT codigo EQUAL 0 OR NOT saida MATCHES "aceito")
  message(FATAL_ERROR "confere-jogo-salvo: código ${codigo}\n${saida}${erros}")
endif()
message(STATUS "${saida}")
