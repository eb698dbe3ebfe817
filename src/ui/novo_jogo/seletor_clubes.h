#pragma once
// The club lists of the selection screen, in its two forms: one drop-down list per division of 20
// clubs, or four panels of ten clubs with radio buttons.
#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <filesystem>

struct Mundo;

class seletor_clubes : public QWidget {
    Q_OBJECT
  public:
    seletor_clubes(const Mundo& m, const std::filesystem::path& pasta, QWidget* pai = nullptr)
        : QWidget(pai), mundo_(m), pasta_(pasta) {}

    // Shows the clubs of country-in-play record `indice_pais`.
    virtual void mostra_pais(std::int32_t indice_pais) = 0;
    // The selected club, -1 when none.
    virtual std::int32_t clube_selecionado() const = 0;
    // A human coach named `nome` has just taken `clube`.
    virtual void clube_tomado(std::int32_t clube, const QString& nome) = 0;

  signals:
    // The selection changed, or the coach clicked a club.
    void selecao_mudou();

  protected:
    const Mundo& mundo_;
    std::filesystem::path pasta_;
    QHash<std::int32_t, QString> tomados_; // club -> the name of the human coach who took it
};
