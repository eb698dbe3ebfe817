/*
 * The frameless "Opções" window. The constructor builds five groups through the monta_ functions,
 * and each reads its starting values from sessao_.mundo.estado or mundo.paises. Each control is
 * wired to a lambda or slot that writes the new value straight into the game state; most also save
 * it to the options file through grava or grava_numero. League ticks change only the country
 * bytes. Handlers are connected after the initial values are set, so opening the window neither
 * changes the state nor writes the file, except when an unknown speed is snapped to a list entry.
 * The window closes only through its own close picture.
 */
#include "opcoes/tela_opcoes.h"

#include "novo_jogo/lista_paises.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "opcoes/tela_cores_lista.h"
#include "persistence/opcoes.h"
#include "setup/opcoes_novo_jogo.h"
#include "setup/sessao.h"
#include "widgets/botao_imagem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

// Index 0 is "Não" and index 1 is "Sim", which matches the 0/1 bytes these combos write.
const QStringList nao_sim{QStringLiteral("Não"), QStringLiteral("Sim")};

// The close picture: a white cross on a red disc, brighter under the mouse.
QPixmap imagem_fechar(bool destaque) {
    // The gradient centre sits up and to the left of the disc's centre, giving a lit look. The
    // cross runs from 8.5 to 17.5 on both axes.
    constexpr int lado = 26;
    QPixmap figura(lado, lado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient fundo(lado * 0.4, lado * 0.35, lado * 0.7);
    fundo.setColorAt(0, destaque ? QColor(0xF0, 0x5A, 0x4A) : QColor(0xC8, 0x3A, 0x2C));
    fundo.setColorAt(1, destaque ? QColor(0xA8, 0x20, 0x18) : QColor(0x7E, 0x16, 0x10));
    p.setPen(QPen(QColor(0xF2, 0xF2, 0xE6), 1.5));
    p.setBrush(fundo);
    p.drawEllipse(QRectF(1.5, 1.5, lado - 3, lado - 3));
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.5, 8.5), QPointF(lado - 8.5, lado - 8.5));
    p.drawLine(QPointF(lado - 8.5, 8.5), QPointF(8.5, lado - 8.5));
    return figura;
}

struct continental {
    const char* rotulo;
    const char* nome;
};
// nome serves both as the object-name prefix (for example "ver41_jogos" and "ver41_resultados")
// and as the options-file key.
constexpr continental continentais[4] = {
    {"Libertadores:", "ver41"},
    {"Liga Campeões:", "ver42"},
    {"Liga Africana:", "ver43"},
    {"Liga Asiática:", "ver44"},
};

} // namespace

tela_opcoes::tela_opcoes(sessao& s, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::FramelessWindowHint), sessao_(s) {
    setObjectName(QStringLiteral("tela_opcoes"));
    setWindowTitle(QStringLiteral("Opções"));
    setStyleSheet(folha_estilo_novo_jogo());

    auto* titulo = new QLabel(QStringLiteral("Opções"), this);
    titulo->setObjectName(QStringLiteral("titulo"));
    fechar_ = new botao_imagem(imagem_fechar(false), imagem_fechar(true), this);
    fechar_->setObjectName(QStringLiteral("fechar"));
    fechar_->setToolTip(QStringLiteral("Fechar"));
    fechar_->setCursor(Qt::PointingHandCursor);
    // Closing through the picture is an accept(). closeEvent refuses every other close request.
    connect(fechar_, &botao_imagem::clicked, this, &QDialog::accept);
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addStretch();
    topo->addWidget(fechar_, 0, Qt::AlignTop);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(monta_jogo());
    esquerda->addWidget(monta_placar());
    esquerda->addStretch();
    auto* meio = new QVBoxLayout;
    meio->addWidget(monta_listas());
    meio->addWidget(monta_continentais());
    meio->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(12);
    // The stretch factors split extra width 5 : 4 : 4 among the three columns.
    corpo->addLayout(esquerda, 5);
    corpo->addLayout(meio, 4);
    corpo->addWidget(monta_ligas(), 4);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 10, 14, 16);
    l->addLayout(topo);
    l->addLayout(corpo, 1);
    // Runs after all the groups are built, so every check box created by caixa gets the palette.
    aplica_paleta(*this);
    resize(1060, 540);
}

// Items are added before any connect, so the automatic move to index 0 and the setCurrentIndex
// call reach no handler. An out-of-range atual leaves the combo empty at index -1.
QComboBox* tela_opcoes::lista_escolhas(const QStringList& itens, const char* nome, int atual) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(atual >= 0 && atual < itens.size() ? atual : -1);
    c->setMinimumWidth(150);
    return c;
}

QWidget* tela_opcoes::monta_jogo() {
    estado_jogo_& e = sessao_.mundo.estado;
    auto* grupo = new QGroupBox(QStringLiteral("Jogo"), this);
    auto* g = new QGridLayout(grupo);
    g->setVerticalSpacing(6);
    int linha = 0;
    auto poe = [&](const QString& rotulo, QComboBox* c) {
        auto* r = new QLabel(rotulo, grupo);
        r->setWordWrap(true);
        g->addWidget(r, linha, 0);
        g->addWidget(c, linha, 1);
        ++linha;
    };

    // A speed is shown by its delay. A delay of no entry (the 800 ms of a game without an options file)
    // shows the nearest entry, and the game takes that entry's delay, so that the list never shows
    // nothing and always shows what is played. After the seven paces, "Resultado instantâneo".
    int atual = e.opvelocidade == velocidade_instantanea
                    ? escolha_instantanea
                    : posicao_velocidade(atrasos_velocidade, e.opvelocidade);
    // No entry matches the stored delay, so this looks for the closest one. Because the comparison
    // is strict, a tie keeps the lower index.
    if (atual < 0) {
        atual = 0;
        for (std::size_t i = 1; i < atrasos_velocidade.size(); ++i)
            if (std::abs(atrasos_velocidade[i] - e.opvelocidade) <
                std::abs(atrasos_velocidade[static_cast<std::size_t>(atual)] - e.opvelocidade))
                atual = static_cast<int>(i);
        // The snapped delay goes into the game state only. The file is written when the user picks
        // an entry.
        e.opvelocidade = atrasos_velocidade[static_cast<std::size_t>(atual)];
    }
    auto* vel = lista_escolhas({QStringLiteral("Lento"), QStringLiteral("Normal"), QStringLiteral("Rápido"),
                                QStringLiteral("Bem rápido"), QStringLiteral("Super rápido"),
                                QStringLiteral("Ultra rápido"), QStringLiteral("Hiper rápido"),
                                QStringLiteral("Resultado instantâneo")},
                               "velocidade", atual);
    vel->setItemData(escolha_instantanea,
                     QStringLiteral("Os jogos do dia terminam na hora, sem a tela da rodada; "
                                    "os resultados aparecem em seguida."),
                     Qt::ToolTipRole);
    // The file stores the list index, not the delay. "Resultado instantâneo" is saved as its own
    // index, while the state gets velocidade_instantanea.
    connect(vel, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i == escolha_instantanea) {
            sessao_.mundo.estado.opvelocidade = velocidade_instantanea;
            grava_numero("opvelocidade", i);
            return;
        }
        // A cleared combo (-1) or an index past the delay table changes nothing.
        if (i < 0 || i >= static_cast<int>(atrasos_velocidade.size())) return;
        sessao_.mundo.estado.opvelocidade = atrasos_velocidade[static_cast<std::size_t>(i)];
        grava_numero("opvelocidade", i);
    });
    poe(QStringLiteral("Velocidade do Jogo:"), vel);

    // A stored 0 is shown as if it were the 600 entry. The state keeps 0 until the user picks a
    // speed.
    const std::int32_t sem_humanos = e.opnhvelocidade == 0 ? 600 : e.opnhvelocidade;
    auto* nh = lista_escolhas({QStringLiteral("Lento"), QStringLiteral("Normal"), QStringLiteral("Rápido"),
                               QStringLiteral("Bem rápido"), QStringLiteral("Super rápido"),
                               QStringLiteral("Ultra rápido"), QStringLiteral("Ultrasonica")},
                              "velocidade_sem_humanos",
                              posicao_velocidade(atrasos_velocidade_sem_humanos, sem_humanos));
    connect(nh, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0 || i >= static_cast<int>(atrasos_velocidade_sem_humanos.size())) return;
        sessao_.mundo.estado.opnhvelocidade = atrasos_velocidade_sem_humanos[static_cast<std::size_t>(i)];
        grava_numero("opnhvelocidade", i);
    });
    poe(QStringLiteral("Velocidade do jogo sem times humanos:"), nh);

    // opsalvar is the list index itself, so a value outside 0..3 shows an empty combo.
    auto* salvar = lista_escolhas({QStringLiteral("Não salvar"), QStringLiteral("A cada 3 jogos"),
                                   QStringLiteral("A cada jogo"), QStringLiteral("Início do ano")},
                                  "salvar", e.opsalvar);
    connect(salvar, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        sessao_.mundo.estado.opsalvar = i;
        grava_numero("opsalvar", i);
    });
    poe(QStringLiteral("Salvar automaticamente:"), salvar);

    // The three "Não"/"Sim" choices.
    struct sim_nao {
        const char* rotulo;
        const char* nome;
        std::uint8_t& campo;
        const char* chave;
    };
    const sim_nao escolhas[] = {
        {"Ver disputas de penaltys não humanas:", "ver_penaltis", e.op_verpenalty, "op_verpenalty"},
        {"Mostrar mudança de técnicos:", "troca_tecnicos", e.opvertrocatecnicos, "opvertrocatecnicos"},
        {"Abrir janela de substituições no intervalo:", "intervalo", e.opintervalo, "opintervalo"},
    };
    for (const sim_nao& s : escolhas) {
        auto* c = lista_escolhas(nao_sim, s.nome, s.campo ? 1 : 0);
        // The escolhas array is local and gone once this function returns, so the lambda captures
        // the field's address and the key pointer instead of the struct.
        std::uint8_t* campo = &s.campo;
        const char* chave = s.chave;
        connect(c, &QComboBox::currentIndexChanged, this, [this, campo, chave](int i) {
            if (i < 0) return;
            *campo = static_cast<std::uint8_t>(i);
            grava_numero(chave, i);
        });
        poe(QString::fromUtf8(s.rotulo), c);
    }

    // The index order is Sim, Só término, Só faltando 3 semanas, Não, and opemails stores that
    // index.
    auto* avisos = lista_escolhas({QStringLiteral("Sim"), QStringLiteral("Só término"),
                                   QStringLiteral("Só faltando 3 semanas"), QStringLiteral("Não")},
                                  "avisos_contratos", e.opemails);
    connect(avisos, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0) return;
        sessao_.mundo.estado.opemails = i;
        grava_numero("opemails", i);
    });
    poe(QStringLiteral("Receber avisos de término de contratos:"), avisos);
    g->setColumnStretch(0, 1);
    return grupo;
}

// The lambda keeps a reference to campo, so the state field must outlive this window. The file
// receives the text "1" or "0".
QCheckBox* tela_opcoes::caixa(const QString& texto, const char* nome, std::uint8_t& campo,
                              const char* chave) {
    auto* cx = new QCheckBox(texto, this);
    cx->setObjectName(QString::fromLatin1(nome));
    cx->setChecked(campo != 0);
    connect(cx, &QCheckBox::toggled, this, [this, &campo, chave](bool marcada) {
        campo = marcada ? 1 : 0;
        grava(chave, marcada ? "1" : "0");
    });
    return cx;
}

QWidget* tela_opcoes::monta_listas() {
    estado_jogo_& e = sessao_.mundo.estado;
    auto* grupo = new QGroupBox(QStringLiteral("Listas e eventos"), this);
    auto* l = new QVBoxLayout(grupo);
    l->addWidget(caixa(QStringLiteral("Atualizar automaticamente contratos encerrados"), "caixa_contrato",
                       e.opcontrato, "opcontrato"));
    l->addWidget(caixa(QStringLiteral("Usar sons nos eventos do jogo"), "caixa_som", e.opsom, "opsom"));
    QCheckBox* cores = caixa(QStringLiteral("Usar cores na lista de jogadores"), "caixa_cores_lista",
                             e.opcornalista, "opcornalista");
    // The argument of toggled is dropped, so every tick or untick of list colours signals the
    // opener.
    connect(cores, &QCheckBox::toggled, this, &tela_opcoes::lista_mudou);
    l->addWidget(cores);
    auto* botao = new QPushButton(QStringLiteral("Cores de fundo da Lista..."), grupo);
    botao->setObjectName(QStringLiteral("cores_lista"));
    connect(botao, &QPushButton::clicked, this, &tela_opcoes::abre_cores_lista);
    auto* lb = new QHBoxLayout;
    // The 22-pixel left margin lines the button up under the caption of the check box above it.
    lb->setContentsMargins(22, 0, 0, 4);
    lb->addWidget(botao);
    lb->addStretch();
    l->addLayout(lb);
    l->addWidget(caixa(QStringLiteral("Mostrar em negrito os eventos do time da casa"), "caixa_negrito",
                       e.opnegrito, "opnegrito"));
    return grupo;
}

QWidget* tela_opcoes::monta_placar() {
    estado_jogo_& e = sessao_.mundo.estado;
    auto* grupo = new QGroupBox(QStringLiteral("Placar"), this);
    auto* l = new QHBoxLayout(grupo);
    l->addWidget(caixa(QStringLiteral("Cor diferente no placar com jogos humanos:"), "caixa_placar", e.opdes,
                       "opdes"));
    l->addSpacing(6);
    // Swatch i shows cores_placar[i] and calls escolhe_cor_placar(i + 1), so the second swatch
    // selects colour 2.
    for (int i = 0; i < 3; ++i) {
        auto* a = new amostra_cor(cor_de_registro(cores_placar[static_cast<std::size_t>(i)]), grupo);
        a->setObjectName(QStringLiteral("placar_cor%1").arg(i + 1));
        a->setFixedSize(34, 24);
        a->setToolTip(i == 0   ? QStringLiteral("Preto")
                      : i == 1 ? QStringLiteral("Azul-marinho")
                               : QStringLiteral("Grená"));
        connect(a, &amostra_cor::clicked, this, [this, i] { escolhe_cor_placar(i + 1); });
        placar_[static_cast<std::size_t>(i)] = a;
        l->addWidget(a);
    }
    l->addStretch();
    // An opdesc outside 1..3 frames the first swatch but leaves the state unchanged.
    const int atual = e.opdesc >= 1 && e.opdesc <= 3 ? e.opdesc : 1;
    placar_[static_cast<std::size_t>(atual - 1)]->define_escolhida(true);
    return grupo;
}

QWidget* tela_opcoes::monta_continentais() {
    estado_jogo_& e = sessao_.mundo.estado;
    auto* grupo = new QGroupBox(QStringLiteral("Copas continentais sem times humanos"), this);
    auto* g = new QGridLayout(grupo);
    g->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        const continental& c = continentais[i];
        auto* ver = new QRadioButton(QStringLiteral("Ver jogos"), grupo);
        ver->setObjectName(QString::fromLatin1(c.nome) + QStringLiteral("_jogos"));
        auto* so = new QRadioButton(QStringLiteral("Só resultados"), grupo);
        so->setObjectName(QString::fromLatin1(c.nome) + QStringLiteral("_resultados"));
        // QButtonGroup is exclusive, so checking one radio unchecks the other. Only ver is
        // connected, because its toggled fires on both changes: true when "Ver jogos" is picked,
        // false when "Só resultados" is.
        auto* par = new QButtonGroup(grupo);
        par->addButton(ver);
        par->addButton(so);
        (e.ver_continentais[i] ? ver : so)->setChecked(true);
        const char* chave = c.nome;
        connect(ver, &QRadioButton::toggled, this, [this, i, chave](bool ligado) {
            sessao_.mundo.estado.ver_continentais[i] = ligado ? 1 : 0;
            grava(chave, ligado ? "1" : "0");
        });
        auto* rotulo = new QLabel(QString::fromUtf8(c.rotulo), grupo);
        g->addWidget(rotulo, i, 0);
        g->addWidget(ver, i, 1);
        g->addWidget(so, i, 2);
        // The continental cups are still to come: each row works again once its cup exists.
        const bool disponivel = competicao_disponivel(caixa_competicao::continental1);
        for (QWidget* w :
             {static_cast<QWidget*>(rotulo), static_cast<QWidget*>(ver), static_cast<QWidget*>(so)})
            mostra_disponibilidade(*w, disponivel);
    }
    g->setColumnStretch(0, 1);
    return grupo;
}

QWidget* tela_opcoes::monta_ligas() {
    auto* grupo = new QGroupBox(QStringLiteral("Visualização ligas"), this);
    auto* l = new QVBoxLayout(grupo);
    auto* nota = new QLabel(
        QStringLiteral("Marque as ligas em que os jogos serão mostrados mesmo que não tenham times humanos:"),
        grupo);
    nota->setWordWrap(true);
    nota->setProperty("nota", true);
    ligas_ = new lista_paises(sessao_.recursos, grupo);
    ligas_->setObjectName(QStringLiteral("lista_ligas"));
    // The clubs and id columns are hidden; only the flag, name and tick of each country remain
    // visible.
    ligas_->setColumnHidden(lista_paises::col_clubes, true);
    ligas_->setColumnHidden(lista_paises::col_id, true);
    ligas_->setMinimumWidth(220);
    std::vector<std::pair<std::int32_t, int>> linhas;
    for (const pais_& p : sessao_.mundo.paises)
        linhas.emplace_back(p.pais, 0);
    ligas_->define_paises(linhas);
    for (const pais_& p : sessao_.mundo.paises)
        if (p.ver_jogos) ligas_->marca(p.pais, true);
    connect(ligas_, &lista_paises::marcacao_mudou, this, &tela_opcoes::marca_ligas);
    l->addWidget(nota);
    l->addWidget(ligas_, 1);
    return grupo;
}

// Every country is rewritten from its row on each change, not only the row that was clicked.
void tela_opcoes::marca_ligas() {
    // The tick of each row is the show-matches byte of its country; nothing goes to the file.
    for (pais_& p : sessao_.mundo.paises)
        p.ver_jogos = ligas_->marcado(p.pais) ? 1 : 0;
}

// Scoreboard colours are numbered 1..3 and map to slots 0..2. Any other number gives nullptr.
amostra_cor* tela_opcoes::amostra_placar(int cor) const {
    return cor >= 1 && cor <= 3 ? placar_[static_cast<std::size_t>(cor - 1)] : nullptr;
}

void tela_opcoes::escolhe_cor_placar(int cor) {
    if (cor < 1 || cor > 3) return;
    sessao_.mundo.estado.opdesc = cor;
    for (int i = 0; i < 3; ++i)
        placar_[static_cast<std::size_t>(i)]->define_escolhida(i + 1 == cor);
    grava_numero("opdesc", cor);
}

// The dialog lives on the stack for the duration of exec(). It gets this window's chooser so a
// substituted one reaches it too. The hook, when set, gets the dialog before exec() blocks.
void tela_opcoes::abre_cores_lista() {
    tela_cores_lista t(sessao_, this);
    t.define_escolhedor_cor(escolhedor_);
    if (ao_abrir_cores_) ao_abrir_cores_(t);
    t.exec();
    // The signal is sent only when list colours are switched on; with them off the list does not
    // show the new colours.
    if (t.mudou() && sessao_.mundo.estado.opcornalista) emit lista_mudou();
}

void tela_opcoes::grava(std::string_view chave, std::string_view valor) {
    // A failed write is ignored: the game keeps the new value all the same.
    grava_opcao(sessao_.arquivo_opcoes, chave, valor);
}

void tela_opcoes::grava_numero(std::string_view chave, int valor) {
    // Numbers are saved as decimal text, for example 3 becomes "3".
    grava(chave, std::to_string(valor));
}

void tela_opcoes::closeEvent(QCloseEvent* e) {
    // Window-system close requests are refused, leaving the close picture as the way out.
    e->ignore();
}

void tela_opcoes::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, sessao_.recursos);
    QPainter p(this);
    p.setPen(QPen(QColor(0x6F, 0xA8, 0x60), 2));
    // Since the window has no frame, it draws its own 2-pixel border just inside its edge.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void tela_opcoes::showEvent(QShowEvent* e) {
    // The base handler runs first, so the frame geometry is current before the window is centred.
    QDialog::showEvent(e);
    // In the middle of the screen.
    if (const QScreen* tela = screen()) {
        // frameGeometry is moved, not geometry, so the whole window, frame included, ends up
        // centred in the screen's available area.
        QRect r = frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        move(r.topLeft());
    }
}
