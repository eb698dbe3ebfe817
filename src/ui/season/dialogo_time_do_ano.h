#pragma once
// "Time do ano" of the end-of-season screen: for every division of one country, the eleven of the
// season with their positions and clubs, and the player of the season.
#include <QDialog>
#include <cstdint>
#include <filesystem>

struct Mundo;
struct recursos_jogo;
class QPushButton;
class grade_ordenavel;

class dialogo_time_do_ano : public QDialog {
    Q_OBJECT
  public:
    // The teams of the year of season `temporada` of the divisions of country id `pais`.
    dialogo_time_do_ano(const Mundo& m, std::int32_t pais, std::int32_t temporada,
                        const recursos_jogo& recursos, const std::filesystem::path& pasta,
                        QWidget* pai = nullptr);

    grade_ordenavel* lista() const { return lista_; }
    QPushButton* botao_fechar() const { return fechar_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    const recursos_jogo& recursos_;
    grade_ordenavel* lista_ = nullptr;
    QPushButton* fechar_ = nullptr;
};
