// The design sheet on paper: one A4 page with the program's name, the
// calculator's caption and the date, its schematic, the inputs and results as
// the fields show them, the standard parts, the real drivers where any is
// chosen, the crossover notes, the plots (drawn as vectors) and, for a coil,
// its wire; the parts list too, or where it would leave the plots too little
// room, on a second page of its own. The same page is printed and saved as
// PDF, from the sheet's buttons and from the command line.
#pragma once

#include "app/proposed_names.h"

#include <QDate>
#include <QPageLayout>
#include <QRectF>
#include <QString>

class QPainter;

namespace zp {

struct SheetPage;

// Paints the page into `paper` (device coordinates of the painter), scaled
// uniformly to fit and centred.
void paintSheetDocument(QPainter &painter, const QRectF &paper, const SheetPage &page, QDate date);

// The page as a PDF document, its fonts embedded; A4 unless the paper is chosen.
QByteArray sheetPdf(const SheetPage &page, QDate date,
                    const QPageLayout &paper = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, {}));

// Writes the PDF whole or not at all (app/file_output.h); on failure returns
// the message to show ("Soubor „…“ nelze uložit: …"). Empty on success.
QString saveSheetPdf(const QString &path, const SheetPage &page, QDate date);


} // namespace zp
