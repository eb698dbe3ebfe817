#pragma once
// The colour swatch of the option windows: a clickable block of one colour, framed in yellow when it is
// the chosen one, and the colour chooser those windows open on it.
#include "widgets/cor_texto.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

// Asks for a colour, preset to `inicial`; nullopt when the user cancels. The windows hold one of these so
// that a test can answer in place of the modal chooser.
using escolhedor_cor =
    std::function<std::optional<QColor>(const QColor& inicial, QWidget* pai, const QString& titulo)>;
// The system colour chooser.
std::optional<QColor> escolhe_cor_sistema(const QColor& inicial, QWidget* pai, const QString& titulo);

class amostra_cor : public QAbstractButton {
    Q_OBJECT
  public:
    explicit amostra_cor(const QColor& cor = Qt::black, QWidget* pai = nullptr);

    void define_cor(const QColor& cor);
    QColor cor() const { return cor_; }
    // The chosen swatch of a group is framed in yellow.
    void define_escolhida(bool escolhida);
    bool escolhida() const { return escolhida_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

  private:
    QColor cor_;
    bool escolhida_ = false;
    bool sob_mouse_ = false;
};
