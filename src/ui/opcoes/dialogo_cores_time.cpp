/*
 * Edits a club's two colours on local copies in cores_ and writes them into Mundo only in
 * confirma. Each step re-checks the club index with indice_valido, so an invalid index leaves the
 * dialog inert. Colours are held in the game's integer form and converted with cor_de_registro and
 * registro_de_cor whenever they are drawn or chosen. After every change, mostra_exemplo restyles
 * the name label to preview the result.
 */
#include "opcoes/dialogo_cores_time.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

dialogo_cores_time::dialogo_cores_time(Mundo& m, std::int32_t clube, QWidget* pai)
    : QDialog(pai), m_(m), clube_(clube) {
    setObjectName(QStringLiteral("dialogo_cores_time"));
    setWindowTitle(QStringLiteral("Cores do time"));
    setStyleSheet(folha_estilo_novo_jogo());

    // With an invalid club, cores_ stays {0, 0}, the name stays empty, and the swatches are
    // disabled. "OK" then ends in reject().
    const bool valido = indice_valido(m_.times, clube_);
    QString nome;
    if (valido) {
        const time_& t = m_.times[static_cast<std::size_t>(clube_)];
        cores_[0] = t.cor1;
        cores_[1] = t.cor2;
        nome = texto_qt(t.nome.utf8());
    }

    auto* titulo = new QLabel(QStringLiteral("Cores do time"), this);
    titulo->setObjectName(QStringLiteral("subtitulo"));
    exemplo_ = new QLabel(nome, this);
    exemplo_->setObjectName(QStringLiteral("exemplo"));
    exemplo_->setAlignment(Qt::AlignCenter);
    exemplo_->setMinimumHeight(40);

    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(12);
    const QString rotulos[2] = {QStringLiteral("Cor principal:"), QStringLiteral("Cor secundária:")};
    const char* nomes[2] = {"cor_principal", "cor_secundaria"};
    for (int i = 0; i < 2; ++i) {
        amostras_[i] = new amostra_cor(cor_de_registro(cores_[i]), this);
        amostras_[i]->setObjectName(QString::fromLatin1(nomes[i]));
        amostras_[i]->setFixedSize(64, 26);
        amostras_[i]->setEnabled(valido);
        // i is captured by value, so each swatch opens the chooser for its own slot.
        connect(amostras_[i], &amostra_cor::clicked, this, [this, i] { escolhe(i); });
        grade->addWidget(new QLabel(rotulos[i], this), i, 0);
        grade->addWidget(amostras_[i], i, 1);
    }
    grade->setColumnStretch(2, 1);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &dialogo_cores_time::confirma);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->setSpacing(10);
    l->addWidget(titulo);
    l->addWidget(exemplo_);
    l->addLayout(grade);
    l->addStretch();
    l->addLayout(botoes);
    setMinimumWidth(300);
    mostra_exemplo();
}

void dialogo_cores_time::escolhe(int qual) {
    // An empty escolhedor_ makes a click do nothing instead of throwing std::bad_function_call.
    if (qual < 0 || qual > 1 || !indice_valido(m_.times, clube_) || !escolhedor_) return;
    const QString titulo = qual == 0 ? QStringLiteral("Cor principal") : QStringLiteral("Cor secundária");
    const std::optional<QColor> c = escolhedor_(cor_de_registro(cores_[qual]), this, titulo);
    // Besides a cancel, an invalid colour from a substituted chooser is also ignored, so cores_
    // never holds one.
    if (!c || !c->isValid()) return;
    cores_[qual] = registro_de_cor(*c);
    amostras_[qual]->define_cor(cor_de_registro(cores_[qual]));
    mostra_exemplo();
}

void dialogo_cores_time::confirma() {
    if (!indice_valido(m_.times, clube_)) {
        reject();
        return;
    }
    time_& t = m_.times[static_cast<std::size_t>(clube_)];
    // When neither colour changed, nothing is written and exec() returns Rejected, so the opener
    // has nothing to redraw.
    if (t.cor1 == cores_[0] && t.cor2 == cores_[1]) {
        reject();
        return;
    }
    t.cor1 = cores_[0];
    t.cor2 = cores_[1];
    // Both colours are written before accept(), so a caller that sees Accepted already finds them
    // in Mundo.
    accept();
}

// The ID selector in a style sheet set on the label itself takes precedence over the window's
// general QLabel rule. QColor::name() gives "#rrggbb", which the sheet accepts.
void dialogo_cores_time::mostra_exemplo() {
    // The club's name as the main screen shows it: the main colour behind, the second one in the letters.
    exemplo_->setStyleSheet(QStringLiteral("QLabel#exemplo { background: %1; color: %2; font-size: 12pt; "
                                           "font-weight: bold; border: 1px solid #6FA860; "
                                           "border-radius: 4px; padding: 4px 10px; }")
                                .arg(cor_de_registro(cores_[0]).name(), cor_de_registro(cores_[1]).name()));
}

// Fills only the plain ground, without the tile, because this dialog holds no recursos_jogo.
void dialogo_cores_time::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), cor_fundo_tela);
}
