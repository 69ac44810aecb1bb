#pragma once

#include "bench/sitting_stage.h"

#include <random>

namespace skrim::sitting {

class MemoryDisks;
class ServiceBlows;

/// The exports attacked once the book is whole. For the sitting's thread alone.
class ExportAttacks {
public:
    ExportAttacks(Stage& stage, std::mt19937& random, ServiceBlows& blows, MemoryDisks& disks);

    /// Each kind of export killed at a random moment of its making, started again with the restore accepted, and made
    /// again whole into the same place; what is left beside it is counted. Then the text service or its worker blown in
    /// the searchable PDF and the text, and each kind onto a small disk that it fills.
    void run();

    /// What was done and what was found wrong, on standard output.
    void report() const;

private:
    /// The searchable PDF and the text, with the text service or its worker killed or stopped for a few seconds at a
    /// random moment of each: the export is whole, or told as failed or as done in part. SKRIM_SITTING_TEXT_BLOWS
    /// rounds of them, one unless it asks for more.
    void blowTheTextService();
    /// A stop holds the export up and no more: one that it fails is a fault, where a kill may fail it.
    void blowTheTextServiceDuring(const QString& kind, const QString& folder);
    /// A small memory disk, a third of what the TIFF took, mounted where the exports go: each must fail and say so,
    /// or be whole, and leave no part of itself under its name.
    void ontoAFullDisk();

    Stage& stage_;
    std::mt19937& random_;
    ServiceBlows& blows_;
    MemoryDisks& disks_;
    int exportKills_ = 0, exportStrays_ = 0, killedExportsInPart_ = 0, fullDiskToldAsMade_ = 0, fullDiskLeftInPart_ = 0,
        failedByAStop_ = 0;
};

} // namespace skrim::sitting
