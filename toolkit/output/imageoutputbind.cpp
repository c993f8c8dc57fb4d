/*
 * Fills only the saveImage entry of a fresh hook set and hands it over.
 */
#include "toolkit/output/imageoutputbind.h"

#include "toolkit/core/neighbours.h"
#include "toolkit/output/igrsaveimage.h"

void YYImageOutputBind() {
    OutputHooks h;
    h.saveImage = [](std::string_view fileName) { IGrSaveImage(fileName); };
    setOutputHooks(std::move(h));
}
