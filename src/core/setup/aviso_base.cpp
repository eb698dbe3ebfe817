/*
 * Builds the Portuguese warnings shown to the player about the team database folders. Each
 * function reads a lista_clubes_ scan result. It returns an empty string when there is nothing to
 * report; otherwise the text ends with remedio_base. motivo_pasta turns folder errors into short
 * reasons.
 */
#include "setup/aviso_base.h"

#include <system_error>

#include "database/remedio_base.h"
#include "database/varre_clubes.h"
#include "setup/opcoes_novo_jogo.h"

std::string aviso_arquivos_deixados(const lista_clubes_& lista, std::size_t linhas) {
    if (lista.deixados.empty()) return {};
    std::string texto =
        lista.deixados.size() == 1
            ? "Um arquivo da base de times está danificado e ficou de fora do jogo:\n"
            : "Alguns arquivos da base de times estão danificados e ficaram de fora do jogo:\n";
    // Lists at most linhas files; five damaged files with linhas 3 show three, then "e mais 2
    // arquivos".
    for (std::size_t i = 0; i < lista.deixados.size() && i < linhas; ++i)
        texto += "  " + lista.deixados[i].arquivo + " (" + lista.deixados[i].defeito + ")\n";
    // With linhas 0 no file is named and all of them go into the count.
    if (lista.deixados.size() > linhas) {
        const std::size_t resto = lista.deixados.size() - linhas;
        texto += "  e mais " + std::to_string(resto) + (resto == 1 ? " arquivo\n" : " arquivos\n");
    }
    texto += "\nOs outros times jogam normalmente; só deixa de ser oferecido o país que ficar com menos de " +
             std::to_string(minimo_clubes_oferecido) + " times jogáveis.\n\n";
    texto += remedio_base;
    return texto;
}

namespace {

// Why a folder that is there could not be listed, for the player.
std::string motivo_pasta(const std::error_code& erro) {
    // Comparing with std::errc uses error-condition equivalence, so system codes of the same kind
    // match.
    if (erro == std::errc::no_such_file_or_directory) return "é um atalho para uma pasta que não existe";
    if (erro == std::errc::not_a_directory) return "não é uma pasta";
    if (erro == std::errc::too_many_symbolic_link_levels) return "é um atalho que volta para si mesmo";
    if (erro == std::errc::permission_denied || erro == std::errc::operation_not_permitted)
        return "não há permissão para lê-la";
    // Any other error shows its numeric value.
    return "erro " + std::to_string(erro.value()) + " do sistema";
}

} // namespace

std::string aviso_sem_paises(const lista_clubes_& lista) {
    // The checks run in order: missing folder, unreadable folder, then no offered country; the
    // first one that applies decides the text.
    if (lista.pasta_times == estado_pasta_base::ausente)
        return "A pasta \"teams\" da base de times não foi encontrada na pasta do jogo; sem ela não há times "
               "para um novo jogo. " +
               std::string(remedio_base);
    if (lista.pasta_times == estado_pasta_base::ilegivel)
        return "A pasta \"teams\" da base de times não pôde ser lida (" + motivo_pasta(lista.erro_pasta_times) +
               "); sem ela não há times para um novo jogo. " + remedio_base;
    // No warning when at least one country is offered.
    if (!paises_oferecidos(lista).empty()) return {};
    return "A base de times da pasta do jogo não tem nenhum país com times suficientes para um novo jogo "
           "(são precisos pelo menos " +
           std::to_string(minimo_clubes_oferecido) + " times jogáveis de um país). " + remedio_base;
}

std::string aviso_selecoes(const lista_clubes_& lista) {
    const std::string sem_selecoes = "; sem os arquivos das seleções o jogo não tem seleções nacionais nem as "
                                     "copas de seleções.\n\n";
    switch (lista.pasta_selecoes) {
    case estado_pasta_base::ok:
        return {};
    case estado_pasta_base::ausente:
        return "A pasta \"teams/selecoes\" da base de times não foi encontrada" + sem_selecoes + remedio_base;
    case estado_pasta_base::ilegivel:
        return "A pasta \"teams/selecoes\" da base de times não pôde ser lida" + sem_selecoes + remedio_base;
    case estado_pasta_base::vazia:
        return "A pasta \"teams/selecoes\" da base de times não tem nenhum arquivo de seleção (.s11)" +
               sem_selecoes + remedio_base;
    }
    // Reached only for a value outside the enumerators.
    return {};
}
