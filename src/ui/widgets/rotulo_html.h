#pragma once
// A label showing a text in the program's small HTML dialect (see html_curto.h).
#include "widgets/diagrama_html.h"
#include "widgets/html_curto.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

class rotulo_html : public QWidget {
    Q_OBJECT
  public:
    explicit rotulo_html(QWidget* pai = nullptr);
    explicit rotulo_html(const QString& texto, QWidget* pai = nullptr);

    const QString& texto() const { return texto_; }
    void define_texto(const QString& texto);

    const std::vector<peca_html>& pecas() const { return pecas_; }
    QString texto_puro() const { return texto_puro_html(pecas_); }

    // Words that pass the label's width go to the next line (off by default: the label grows).
    void define_quebra_automatica(bool ligada);
    bool quebra_automatica() const { return quebra_; }

    // Where IMG pictures come from. By default src is a file path relative to the working folder (or to
    // define_pasta_imagens); a picture that cannot be read is skipped.
    void define_fonte_imagens(std::function<QPixmap(const QString& src)> fonte);
    void define_pasta_imagens(const QString& pasta);

    // The layout for the current width.
    const diagrama_html& diagrama() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return quebra_; }
    int heightForWidth(int largura) const override;

  signals:
    void clicado();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

  private:
    contexto_html contexto(double largura) const;
    QPixmap imagem(const QString& src) const;
    void invalida();

    QString texto_;
    std::vector<peca_html> pecas_;
    bool quebra_ = false;
    std::function<QPixmap(const QString&)> fonte_imagens_;
    QString pasta_imagens_;
    mutable QHash<QString, QPixmap> imagens_;
    mutable std::optional<diagrama_html> diagrama_;
    mutable std::optional<QSizeF> tamanho_natural_;
};
