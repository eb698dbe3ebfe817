#pragma once
// The toolkit's own texts and colours at start-up. Qt's stock dialogs and buttons (message boxes, the
// colour chooser, file and input dialogs, "Cancelar", "Sim", "Não") speak Brazilian Portuguese through
// Qt's translation catalogue; and the application takes its style's own light palette, so that the
// game's light lists and the stock dialogs read the same whatever colours the desktop prefers.
#include <QString>

class QApplication;

// The folder of Qt's translation files and the catalogue of Qt's own texts in it.
QString arquivo_traducao_qt();

// Installs the catalogue (when the file exists) and the palette; call it once, before any window.
// Returns whether the catalogue was loaded (without it the stock dialogs stay in English).
bool prepara_idioma_e_cores(QApplication& app);
