/*
 * Stacks one combo box per division. Item 0 of each box is a placeholder whose data is -1,
 * followed by the division's clubs sorted by name, each with its club index as data. Choosing a
 * club in one list resets the others to their placeholder, so normally only one list holds a club.
 * clube_selecionado returns the first visible list that has a real item. Taken clubs are
 * relabelled from tomados_ on each refill and in clube_tomado.
 */
#include "novo_jogo/seletor_clubes_20.h"

#include "database/imagens_clube.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "setup/escolha_clubes.h"
#include "world/mundo.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

seletor_clubes_20::seletor_clubes_20(const Mundo& m, const std::filesystem::path& pasta, QWidget* pai)
    : seletor_clubes(m, pasta, pai) {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    for (int d = 1; d <= 4; ++d) {
        auto* lista = new QComboBox(this);
        lista->setObjectName(QStringLiteral("lista_divisao_%1").arg(d));
        lista->setIconSize(QSize(18, 18));
        // 21 = the placeholder plus 20 clubs, shown without scrolling.
        lista->setMaxVisibleItems(21);
        lista->setMinimumWidth(300);
        // d is captured by value, so each lambda reports its own division.
        connect(lista, &QComboBox::currentIndexChanged, this, [this, d](int indice) { escolheu(d, indice); });
        listas_[static_cast<std::size_t>(d - 1)] = lista;
        l->addWidget(lista);
    }
    l->addStretch();
}

void seletor_clubes_20::mostra_pais(std::int32_t indice_pais) {
    const std::int32_t divisoes = divisoes_escolha(mundo_, indice_pais);
    for (int d = 1; d <= 4; ++d) {
        QComboBox* lista = listas_[static_cast<std::size_t>(d - 1)];
        // Keeps clear and refill from firing currentIndexChanged, so escolheu cannot reset other
        // lists mid-refill; one selecao_mudou follows the loop.
        const QSignalBlocker bloqueio(lista);
        lista->clear();
        lista->addItem(QStringLiteral("%1ª divisão").arg(d), -1);
        std::vector<std::int32_t> clubes = clubes_da_divisao(mundo_, indice_pais, d);
        ordena_por_nome(mundo_, clubes);
        for (std::int32_t c : clubes) {
            const auto it = tomados_.constFind(c);
            // A taken club reads "[coach name]" but stays in the list with its club index as data.
            const QString texto = it != tomados_.constEnd()
                                      ? QStringLiteral("[%1]").arg(*it)
                                      : texto_qt(mundo_.times[static_cast<std::size_t>(c)].nome.utf8());
            lista->addItem(icone_escudo(escudo_clube(mundo_, c, pasta_)), texto, c);
        }
        lista->setCurrentIndex(0);
        // Lists of divisions above `divisoes` are hidden, and clube_selecionado skips hidden
        // lists.
        lista->setVisible(d <= divisoes);
    }
    emit selecao_mudou();
}

void seletor_clubes_20::escolheu(int divisao, int indice) {
    // Picking the placeholder (index 0) leaves the other lists alone. A real club resets the other
    // three with their signals blocked, so escolheu does not recurse.
    if (indice > 0)
        for (int d = 1; d <= 4; ++d)
            if (d != divisao) {
                QComboBox* outra = listas_[static_cast<std::size_t>(d - 1)];
                const QSignalBlocker bloqueio(outra);
                outra->setCurrentIndex(0);
            }
    emit selecao_mudou();
}

std::int32_t seletor_clubes_20::clube_selecionado() const {
    for (QComboBox* lista : listas_)
        if (!lista->isHidden() && lista->currentIndex() > 0) return lista->currentData().toInt();
    return -1;
}

void seletor_clubes_20::clube_tomado(std::int32_t clube, const QString& nome) {
    tomados_.insert(clube, nome);
    for (QComboBox* lista : listas_) {
        const int i = lista->findData(clube);
        // i > 0 skips the placeholder. Every list is reset to its placeholder, so nothing is
        // selected after a take and clube_selecionado returns -1.
        if (i > 0) lista->setItemText(i, QStringLiteral("[%1]").arg(nome));
        const QSignalBlocker bloqueio(lista);
        lista->setCurrentIndex(0);
    }
    emit selecao_mudou();
}
