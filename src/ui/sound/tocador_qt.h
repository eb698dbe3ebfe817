#pragma once
// The game's sound player on Qt Multimedia: one QSoundEffect per alias.
#include "sound/som.h"

#include <map>
#include <memory>

class QSoundEffect;

class tocador_qt : public tocador_som {
  public:
    tocador_qt();
    ~tocador_qt() override;

    bool abre(const std::filesystem::path& arquivo, const std::string& alias) override;
    void toca(const std::string& alias) override;

  private:
    std::map<std::string, std::unique_ptr<QSoundEffect>> efeitos_;
};
