#pragma once

#include <QByteArray>

/// Which way up the first page of a TIFF, the one that the services read, is seen. Pure; any thread.
namespace skrim {

/// What shows a page stored in one of the eight orientations the way up that it is seen: mirrored top to bottom, then
/// left to right, then turned clockwise by quarters.
struct PageTurn {
    bool upsideDown = false;
    bool mirrored = false;
    int clockwiseQuarters = 0;

    bool isNone() const { return !upsideDown && !mirrored && clockwiseQuarters == 0; }
};

/// The orientation that the first page's directory names, 1 to 8, in a TIFF or a BigTIFF, as libtiff takes it: a single
/// integer, in its first entry of the tag. 1, upright, where it names none or another value, and for any other file.
int tiffOrientationOf(QByteArrayView bytes);

/// The turn for an orientation of 1 to 8; none for any other.
PageTurn turnForTiffOrientation(int orientation);

/// The file with its first page named upright, so that a decoder gives the pixels as stored, to be turned once by
/// `turnForTiffOrientation`. The decoders of both services turn a page by its orientation themselves, and some of them
/// wrongly: text recognition's library gave a colour page in strips of orientation 8 upside down, and OpenCV's reader
/// gave a page in tiles whose orientation mirrors it (2, 3, 6 and 7) neither the way up it is seen nor as stored. The
/// bytes as they are, uncopied, where the page names no orientation or names itself upright, and for any other file.
QByteArray withTiffOrientationUpright(QByteArray bytes);

} // namespace skrim
