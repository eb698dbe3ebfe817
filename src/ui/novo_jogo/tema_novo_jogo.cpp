/*
 * Gives the new-game screens their shared look and small helpers. tela_fundo sets the style sheet
 * in its constructor and, in its paintEvent, paints the ground and tile through pinta_fundo.
 * Dialogs that are not tela_fundo call the same style sheet and painting functions themselves.
 * Check boxes get their colours from a separate palette pass, because the sheet does not style
 * them. tela_fundo keeps a reference to recursos_jogo and makes no copy, so the resources must
 * outlive every window built on it. The rest are free helpers: greying out controls, a
 * self-deleting message box, UTF-8 text conversion, and small flag and crest icons.
 */
#include "novo_jogo/tema_novo_jogo.h"

#include "setup/recursos_jogo.h"

#include <QCheckBox>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>

// The selectors QLabel#titulo, QLabel#subtitulo and QLabel[nota="true"] only take effect on
// widgets whose object name or dynamic property the screens set to match, as tela_opcoes does with
// "titulo" and the "nota" property.
QString folha_estilo_novo_jogo() {
    // A style sheet reaches every window opened over the screen, Qt's stock dialogs included: they take
    // the light captions of the labels, so they also get the screens' dark ground to read them on.
    return QStringLiteral(R"(
QWidget { font-size: 9pt; }
QLabel, QGroupBox, QRadioButton { color: #F2F2E6; }
QRadioButton:disabled { color: #8A9787; }
QRadioButton::indicator { width: 12px; height: 12px; border-radius: 7px; border: 1px solid #9BD08C;
                          background: white; }
QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                  stop:0 #1B4A20, stop:0.45 #1B4A20, stop:0.6 white, stop:1 white); }
QRadioButton::indicator:disabled { background: #B9C1B5; border-color: #6B7868; }
QRadioButton::indicator:checked:disabled { background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5,
                                  fy:0.5, stop:0 #56604F, stop:0.45 #56604F, stop:0.6 #B9C1B5, stop:1 #B9C1B5); }
QLabel#titulo { color: #FFE36B; font-size: 17pt; font-weight: bold; }
QLabel#subtitulo { color: #FFE36B; font-size: 11pt; font-weight: bold; }
QLabel[nota="true"] { color: #CFE3C8; font-style: italic; }
QGroupBox { background: rgba(19, 47, 24, 215); border: 1px solid #6FA860; border-radius: 6px;
            margin-top: 14px; padding: 10px 8px 6px 8px; font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #FFE36B; }
QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4E9A3E, stop:1 #24602A);
              border: 1px solid #9BD08C; border-radius: 5px; padding: 5px 14px; font-weight: bold;
              color: white; }
QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63B84F, stop:1 #2F7A36); }
QPushButton:pressed { background: #1B4A20; }
QPushButton:disabled { background: #3C4A3A; color: #8F9A8C; border-color: #5E6B5B; }
QLabel:disabled { color: #8A9787; }
QComboBox, QLineEdit { background: #F4F7EE; color: #10240E; border: 1px solid #6FA860; border-radius: 3px;
                       padding: 2px 4px; min-height: 20px; }
QComboBox:disabled, QLineEdit:disabled { background: #B9C1B5; color: #56604F; }
QComboBox QAbstractItemView { background: #F4F7EE; color: #10240E; selection-background-color: #2D5B24;
                              selection-color: white; }
QTableWidget { background: #F4F7EE; alternate-background-color: #E2EBD9; color: #10240E;
               gridline-color: #C3D2B8; border: 1px solid #6FA860; selection-background-color: #2D5B24;
               selection-color: white; }
QTableWidget:disabled { background: #B9C1B5; color: #56604F; }
QHeaderView::section { background: #24602A; color: white; border: 0px; border-right: 1px solid #4E9A3E;
                       padding: 3px; font-weight: bold; }
QProgressBar { background: #F4F7EE; border: 1px solid #6FA860; border-radius: 4px; color: #10240E;
               text-align: center; height: 20px; }
QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #63B84F, stop:1 #2F7A36);
                      border-radius: 3px; }
QMessageBox, QColorDialog, QInputDialog, QFileDialog, QFontDialog, QProgressDialog, QErrorMessage {
    background: #1E4219; color: #F2F2E6; }
)");
}

// Starts from w's own palette, so roles this function does not touch keep their current values.
void aplica_paleta(QWidget& w) {
    // Check boxes keep the system's drawing with the screens' colours: a light caption on the dark
    // ground, a dark mark in a white box. The style sheet leaves them alone.
    QPalette p = w.palette();
    const QColor claro(0xF2, 0xF2, 0xE6), apagado(0x8A, 0x97, 0x87);
    // Setting WindowText with no group sets every colour group; the Disabled group is overridden
    // on the next line, so only greyed-out boxes get the dull caption.
    p.setColor(QPalette::WindowText, claro);
    p.setColor(QPalette::Disabled, QPalette::WindowText, apagado);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xB9, 0xC1, 0xB5));
    p.setColor(QPalette::Text, QColor(0x10, 0x24, 0x0E));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x56, 0x60, 0x4F));
    // findChildren searches recursively, so boxes inside group boxes are reached too. Boxes
    // created after this call keep the system colours.
    for (QCheckBox* c : w.findChildren<QCheckBox*>())
        c->setPalette(p);
}

// Opens a QPainter on w, so it may only be called while w is handling its paint event.
void pinta_fundo(QWidget& w, const recursos_jogo& recursos) {
    QPainter pintor(&w);
    pintor.fillRect(w.rect(), cor_fundo_tela);
    // With no tile loaded, the plain ground colour stays as the whole background.
    if (!recursos.ladrilho.isNull()) {
        // At 0.55 opacity the ground shows through the tile and darkens it.
        pintor.setOpacity(0.55);
        pinta_ladrilho(pintor, w.rect(), recursos.ladrilho);
    }
}

// The sheet is set on the window itself, so it cascades to every child widget and to dialogs
// parented to it.
tela_fundo::tela_fundo(const recursos_jogo& recursos, QWidget* pai, Qt::WindowFlags f)
    : QWidget(pai, f), recursos_(recursos) {
    setStyleSheet(folha_estilo_novo_jogo());
}

void tela_fundo::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}

// An empty tooltip clears the hint when the control becomes available again. Disabling w also
// disables all of its children.
void mostra_disponibilidade(QWidget& w, bool disponivel) {
    w.setEnabled(disponivel);
    w.setToolTip(disponivel ? QString() : QStringLiteral("Disponível em breve"));
}

// open() shows the box window-modal over pai and returns at once. Because of WA_DeleteOnClose, the
// returned pointer is only valid until the box is closed.
QMessageBox* mostra_mensagem(QWidget* pai, const QString& texto) {
    auto* caixa = new QMessageBox(QMessageBox::Information, QStringLiteral("Quintavo 2015"), texto,
                                  QMessageBox::Ok, pai);
    // The fixed object name lets code find the open box among pai's children.
    caixa->setObjectName(QStringLiteral("mensagem_novo_jogo"));
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->open();
    return caixa;
}

QString texto_qt(std::string_view utf8) {
    // The length is passed explicitly, so the view does not need a terminating null.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QIcon icone_bandeira(const recursos_jogo& recursos, int pais) {
    // A negative id, or one past the end of the list, gives a null icon instead of indexing out of
    // range.
    if (pais < 0 || static_cast<std::size_t>(pais) >= recursos.bandeiras_lista.size()) return {};
    return QIcon(recursos.bandeiras_lista[static_cast<std::size_t>(pais)]);
}

QIcon icone_escudo(const std::filesystem::path& arquivo) {
    if (arquivo.empty()) return {};
    // Going through UTF-16 keeps non-ASCII file names intact on every platform.
    QImageReader leitor(QString::fromStdU16String(arquivo.u16string()));
    const QImage img = leitor.read();
    if (img.isNull()) return {};
    // IgnoreAspectRatio forces 18 x 18, so a crest that is not square is stretched rather than
    // padded.
    return QIcon(QPixmap::fromImage(img.scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}
