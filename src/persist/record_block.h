#pragma once

// A record as one block of the graph file: its fields, described once for
// TRecordEncoder and TRecordDecoder, written or read and checked whole.

#include "persist/graph_file.h"
#include "persist/record_codec.h"

#include <cassert>

namespace curvex {

template <class Fields> void WriteRecord(TGraphFileWriter& writer, [[maybe_unused]] std::size_t size, Fields fields)
{
    TBytes image;
    TRecordEncoder encoder(image);
    fields(encoder);
    assert(image.size() == size);
    writer.WriteBlock(image.data(), image.size());
}

// False after a failed read, or after reporting a refused field as corrupt data.
template <class Fields> bool ReadRecord(TGraphFileReader& reader, std::size_t size, Fields fields)
{
    TBytes image(size);
    if (!reader.ReadBlock(image.data(), size))
        return false;
    TRecordDecoder decoder(image.data(), size);
    fields(decoder);
    if (!decoder.Ok()) {
        ReportCorruptFile();
        return false;
    }
    return true;
}

} // namespace curvex
