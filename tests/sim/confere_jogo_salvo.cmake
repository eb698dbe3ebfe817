# A game saved by the simulator, checked as the saved-game fuzz target checks an input: accepted, every
# invariant holds, saved and loaded again to the same bytes. With MAXIMO the file must also stay within
# that many bytes (the fuzzer's seed). Run by CTest as
#   cmake -DSIM=<quintavo-sim> -DCONFERE=<confere-jogo-salvo> -DBASE=<database folder>
#         -DARQUIVO=<file to write> -DARGUMENTOS="<simulator options>" [-DMAXIMO=<bytes>] -P confere_jogo_salvo.cmake
separate_arguments(argumentos UNIX_COMMAND "${ARGUMENTOS}")
file(REMOVE ${ARQUIVO})
execute_process(COMMAND ${SIM} --pasta ${BASE} ${argumentos} --silencioso --salvar ${ARQUIVO}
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
