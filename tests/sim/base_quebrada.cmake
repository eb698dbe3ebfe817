# Broken database folders, one row per damage: the folder is a copy of the default database's club,
# national-team and name files with one thing broken, and quintavo-sim, which scans it and builds a new
# game of Brazil as the game does, must end with the exit code given and print every text given (the
# damaged files the scan leaves out, the countries it still offers, the message the player sees). Run by
# CTest as
#   cmake -DSIM=<quintavo-sim> -DBASE=<default database> -DTRABALHO=<scratch folder> -P base_quebrada.cmake
set(pasta ${TRABALHO}/base)
file(REMOVE_RECURSE ${TRABALHO})
file(MAKE_DIRECTORY ${pasta}/teams/selecoes)
file(GLOB clubes ${BASE}/teams/*.t15)
file(GLOB selecoes ${BASE}/teams/selecoes/*.s11)
file(COPY ${clubes} DESTINATION ${pasta}/teams)
file(COPY ${selecoes} DESTINATION ${pasta}/teams/selecoes)
file(COPY ${BASE}/confign1.nam DESTINATION ${pasta})

# A club of Brazil (country 29) from the middle of the listing.
file(GLOB brasileiros RELATIVE ${pasta}/teams ${pasta}/teams/029_*.t15)
list(LENGTH brasileiros n_brasileiros)
if(n_brasileiros LESS 50)
  message(FATAL_ERROR "a base padrão em ${BASE} tem só ${n_brasileiros} times do Brasil")
endif()
list(SORT brasileiros)
list(GET brasileiros 10 clube)

set(jogo --pasta ${pasta} --paises 29 --divisoes 10 --dias 1 --semente 3 --silencioso)
set(remedio "Para recuperar a base, clique em \"Restaurar base padrão\" na tela inicial")
set(falhas 0)

# The first `bytes` bytes of `arquivo` in place of it.
function(corta arquivo bytes)
  execute_process(COMMAND head -c ${bytes} ${arquivo} OUTPUT_FILE ${arquivo}.cortado RESULT_VARIABLE r)
  if(NOT r EQUAL 0)
    message(FATAL_ERROR "não foi possível cortar ${arquivo}")
  endif()
  file(RENAME ${arquivo}.cortado ${arquivo})
endfunction()

# One row: `dano` breaks `alvo` (relative to the folder), the simulator runs, the file comes back.
function(caso nome dano alvo codigo_esperado)
  set(arquivo ${pasta}/${alvo})
  if(EXISTS ${arquivo} AND NOT IS_DIRECTORY ${arquivo})
    file(COPY_FILE ${arquivo} ${TRABALHO}/original)
  endif()
  if(dano STREQUAL "corta_1000")
    corta(${arquivo} 1000)
  elseif(dano STREQUAL "corta_100")
    corta(${arquivo} 100)
  elseif(dano STREQUAL "lixo")
    string(RANDOM LENGTH 2008 RANDOM_SEED 22 lixo)
    file(WRITE ${arquivo} "${lixo}")
  elseif(dano STREQUAL "apaga")
    file(REMOVE ${arquivo})
  elseif(dano STREQUAL "esvazia")
    file(RENAME ${pasta}/teams ${TRABALHO}/teams)
    file(MAKE_DIRECTORY ${pasta}/teams)
  endif()
  execute_process(COMMAND ${SIM} ${jogo}
    RESULT_VARIABLE codigo OUTPUT_VARIABLE saida ERROR_VARIABLE erros TIMEOUT 300)
  if(dano STREQUAL "esvazia")
    file(REMOVE_RECURSE ${pasta}/teams)
    file(RENAME ${TRABALHO}/teams ${pasta}/teams)
  elseif(EXISTS ${TRABALHO}/original)
    file(RENAME ${TRABALHO}/original ${arquivo})
  endif()
  set(errado "")
  if(NOT codigo STREQUAL codigo_esperado)
    set(errado "código ${codigo} (esperado ${codigo_esperado})")
  endif()
  foreach(texto IN LISTS ARGN)
    string(FIND "${saida}${erros}" "${texto}" onde)
    if(onde EQUAL -1)
      string(APPEND errado "\n  falta o texto \"${texto}\"")
    endif()
  endforeach()
  if(errado)
    message(SEND_ERROR "${nome}: ${errado}\n${saida}${erros}")
    math(EXPR falhas "${falhas} + 1")
    set(falhas ${falhas} PARENT_SCOPE)
  endif()
endfunction()

caso("time do Brasil cortado" corta_1000 teams/${clube} 0
  "Um arquivo da base de times está danificado e ficou de fora do jogo:\n  teams/${clube} (cortado: tem 1000 de 2008 bytes)"
  "Os outros times jogam normalmente"
  "Países:          29 (1)"
  "Dias jogados:                    1\n")
caso("time do Brasil com bytes ao acaso" lixo teams/${clube} 0
  "  teams/${clube} (não é um arquivo de time da versão 15 (versão "
  "Países:          29 (1)"
  "Dias jogados:                    1\n")
caso("seleção do Brasil cortada" corta_1000 teams/selecoes/29.s11 0
  "  teams/selecoes/29.s11 (cortado: tem 1000 de 1752 bytes)"
  "Dias jogados:                    1\n")
caso("banco de nomes ausente" apaga confign1.nam 1
  "O arquivo de nomes \"confign1.nam\" não foi encontrado em"
  "${remedio}"
  "no simulador, indique com --pasta uma base inteira")
caso("banco de nomes cortado" corta_100 confign1.nam 1
  "O arquivo de nomes \"confign1.nam\" está corrompido: anuncia "
  " nomes mas contém apenas 4. ${remedio}")
caso("pasta teams vazia" esvazia teams 1
  "A base de times da pasta do jogo não tem nenhum país com times suficientes para um novo jogo (são precisos pelo menos 22 times jogáveis de um país). ${remedio}"
  "O país 29 (Brasil) não é oferecido pela base: tem 0 times jogáveis, precisa de 22.")

file(REMOVE_RECURSE ${TRABALHO})
if(falhas GREATER 0)
  message(FATAL_ERROR "${falhas} caso(s) de base quebrada falharam")
endif()
