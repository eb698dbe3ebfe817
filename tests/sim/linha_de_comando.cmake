# The simulator's command line, one row per case: the arguments, the exit code and a piece of the text
# the program must print (standard output and standard error together). Run by CTest as
#   cmake -DSIM=<quintavo-sim> -DBASE=<database folder> -P linha_de_comando.cmake
# Rows are separated by ";" and fields by "|"; arguments inside a field by spaces. Two seasons in
# divisions of 10 without the cups play 18 league days and 6 pre-season friendly days each.
set(casos
  "--paises 999|2|País desconhecido: 999"
  "--paises 29,x|2|Lista de países inválida: \"29,x\""
  "--divisoes 15|2|Valor inválido para --divisoes: \"15\" (use 20 ou 10)"
  "--humanos 0|2|Valor inválido para --humanos: \"0\""
  "--humanos 11|2|Valor inválido para --humanos: \"11\""
  "--semente -4|2|Valor inválido para --semente"
  "--dias 3 --temporadas 1|2|Use --dias ou --temporadas, não os dois."
  "--dias|2|Falta o valor de --dias."
  "--verificar=1|2|A opção --verificar não aceita valor."
  "--bobagem|2|Opção desconhecida: --bobagem"
  "--pasta ${BASE}/nao_existe|1|não tem a base de times"
  "--carregar|2|Falta o valor de --carregar."
  "--pasta ${BASE} --carregar ${BASE}/nao_existe.s15|1|Erro ao carregar o arquivo"
  "--pasta ${BASE} --carregar ${BASE}/confign1.nam|1|Este arquivo não é válido ou está corrompido"
  "--pasta ${BASE} --paises 0|1|não é oferecido pela base"
  "--ajuda|0|Uso: quintavo-sim"
  "--pasta ${BASE} --divisoes 10 --dias 50 --semente 3 --silencioso|0|Dias jogados:                    50
  Temporadas completas:            1
"
  "--pasta ${BASE} --divisoes 10 --temporadas 3 --semente 3 --silencioso --verificar|0|Temporadas completas:            3
"
  "--pasta ${BASE} --divisoes 10 --temporadas 2 --semente 3 --silencioso --sem-copa|0|Dias jogados:                    48
"
  "--pasta ${BASE} --divisoes 10 --semente 3|0|  Copa do Brasil                       "
  "--pasta ${BASE} --divisoes 10 --semente 3 --silencioso --partidas|0|
  Final
"
  "--pasta ${BASE} --divisoes 10 --dias 1 --semente 3 --silencioso --calendario|0|\n366 ")

set(falhas 0)
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" campos "${caso}")
  list(GET campos 0 argumentos)
  list(GET campos 1 codigo_esperado)
  list(GET campos 2 texto_esperado)
  separate_arguments(argumentos UNIX_COMMAND "${argumentos}")
  execute_process(COMMAND ${SIM} ${argumentos}
    RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros TIMEOUT 300)
  string(FIND "${saida}${erros}" "${texto_esperado}" onde)
  if(NOT codigo STREQUAL codigo_esperado OR onde EQUAL -1)
    string(JOIN " " linha ${argumentos})
    message(SEND_ERROR "quintavo-sim ${linha}: código ${codigo} (esperado ${codigo_esperado}), "
                       "texto esperado \"${texto_esperado}\"\n${saida}${erros}")
    math(EXPR falhas "${falhas} + 1")
  endif()
endforeach()
if(falhas GREATER 0)
  message(FATAL_ERROR "${falhas} caso(s) da linha de comando falharam")
endif()
