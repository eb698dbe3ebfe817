#include "setup/aviso_base.h"

#include "database/remedio_base.h"
#include "database/varre_clubes.h"
#include "setup/opcoes_novo_jogo.h"

std::string aviso_arquivos_deixados(const lista_clubes_& lista, std::size_t linhas) {
    if (lista.deixados.empty()) return {};
    std::string texto =
        lista.deixados.size() == 1
            ? "Um arquivo da base de times está danificado e ficou de fora do jogo:\n"
            : "Alguns arquivos da base de times estão danificados e ficaram de fora do jogo:\n";
    for (std::size_t i = 0; i < lista.deixados.size() && i < linhas; ++i)
        texto += "  " + lista.deixados[i].arquivo + " (" + lista.deixados[i].defeito + ")\n";
    if (lista.deixados.size() > linhas) {
        const std::size_t resto = lista.deixados.size() - linhas;
        texto += "  e mais " + std::to_string(resto) + (resto == 1 ? " arquivo\n" : " arquivos\n");
    }
    texto += "\nOs outros times jogam normalmente; só deixa de ser oferecido o país que ficar com menos de " +
             std::to_string(minimo_clubes_oferecido) + " times jogáveis.\n\n";
    texto += remedio_base;
    return texto;
}

std::string aviso_sem_paises(const lista_clubes_& lista) {
    if (!paises_oferecidos(lista).empty()) return {};
    return "A base de times da pasta do jogo não tem nenhum país com times suficientes para um novo jogo "
           "(são precisos pelo menos " +
           std::to_string(minimo_clubes_oferecido) + " times jogáveis de um país). " + remedio_base;
}
