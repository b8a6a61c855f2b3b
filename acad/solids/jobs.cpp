// Jobs on solid pieces: done here, or carried to a worker process as bytes.
#include "acad/solids/jobs.h"

#include "acad/solids/boolean.h"
#include "acad/base/errors.h"
#include "acad/solids/piece_io.h"
#include "acad/base/deferred.h"
#include "acad/solids/workers.h"

#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <algorithm>
#include <atomic>
#include <new>
#include <stdexcept>

namespace acad::geom {

SolidPiece JobResult::take()
{
    switch (failure) {
    case Failure::None: return std::move(piece);
    case Failure::Refused: throw EOleException(message, code);
    case Failure::Kernel: throw Standard_Failure(message.c_str());
    case Failure::Memory: throw std::bad_alloc();
    case Failure::Stopped: throw PressStopped();
    case Failure::Other: break;
    }
    throw std::runtime_error(message);
}

namespace {

SolidPiece performed(Job& job)
{
    for (std::size_t i = 0; i < job.revolve.size() && i < job.pieces.size(); ++i) {
        if (job.revolve[i].empty())
            continue;
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(job.pieces[i].shape, TopAbs_FACE, faces);
        std::unordered_set<const TopoDS_TShape*> chosen;
        for (int k : job.revolve[i])
            if (k >= 1 && k <= faces.Extent())
                chosen.insert(faces(k).TShape().get());
        job.pieces[i] = revolved(job.pieces[i], std::move(chosen));
    }
    std::vector<SolidPiece*> set;
    for (SolidPiece& p : job.pieces)
        set.push_back(&p);
    switch (job.kind) {
    case Job::Kind::FuseSet: return fuseSet(set, job.check);
    case Job::Kind::FuseChain: return fuseChain(set, job.check);
    case Job::Kind::Merge: return mergeGuarded({set.begin(), set.end()}, job.check);
    case Job::Kind::Cut: return cutAll(job.pieces.at(0), {job.pieces.begin() + 1, job.pieces.end()});
    case Job::Kind::Common: return commonOne(job.pieces.at(0), job.pieces.at(1));
    }
    throw std::runtime_error("unknown job");
}

// The jobs that asked for the kernel's threads: given them, or held back.
std::atomic<int64_t> threadsGiven{0}, threadsHeldBack{0};

} // namespace

KernelThreadCount kernelThreadCount()
{
    return {threadsGiven.load(), threadsHeldBack.load()};
}

JobResult perform(Job& job)
{
    JobResult r;
    try {
        // A large job shares its work out over the kernel's threads while
        // processors stand idle; on a busy machine it runs as any other.
        const bool threaded = job.threads && processorsToSpare();
        if (job.threads)
            ++(threaded ? threadsGiven : threadsHeldBack);
        const KernelThreads threads(threaded);
        r.piece = performed(job);
    } catch (const PressStopped&) {
        r.failure = JobResult::Failure::Stopped;
    } catch (const EOleException& e) {
        r.failure = JobResult::Failure::Refused;
        r.message = e.what();
        r.code = e.code();
    } catch (const Standard_Failure& e) {
        r.failure = JobResult::Failure::Kernel;
        r.message = e.GetMessageString() ? e.GetMessageString() : "";
    } catch (const std::bad_alloc&) {
        r.failure = JobResult::Failure::Memory;
    } catch (const std::exception& e) {
        r.failure = JobResult::Failure::Other;
        r.message = e.what();
    } catch (...) {
        r.failure = JobResult::Failure::Other;
        r.message = "unknown failure";
    }
    return r;
}

double costOf(Job::Kind kind, int faces)
{
    double perFace = 0;
    switch (kind) {
    case Job::Kind::FuseChain: perFace = 80; break;
    case Job::Kind::FuseSet: perFace = 60; break;
    case Job::Kind::Merge: perFace = 12; break;
    case Job::Kind::Cut:
    case Job::Kind::Common: perFace = 3.5; break;
    }
    return perFace * std::max(faces, 1);
}

double costOf(const Job& job)
{
    int faces = 0;
    for (const SolidPiece& p : job.pieces)
        if (!p.shape.IsNull())
            faces += faceCount(p.shape);
    return costOf(job.kind, faces);
}

std::future<SolidPiece> elsewhere(Job job)
{
    auto result = std::make_shared<std::future<JobResult>>(workers::submit(std::move(job)));
    return std::async(std::launch::deferred, [result] { return result->get().take(); });
}

std::string encode(const Job& job)
{
    std::string bytes;
    writeU64(bytes, uint64_t(job.kind));
    writeU64(bytes, job.check);
    writeU64(bytes, job.threads);
    writeU64(bytes, job.pieces.size());
    for (const SolidPiece& p : job.pieces)
        writePiece(bytes, p);
    writeU64(bytes, job.revolve.size());
    for (const std::vector<int>& faces : job.revolve) {
        writeU64(bytes, faces.size());
        for (int k : faces)
            writeU64(bytes, uint64_t(k));
    }
    return bytes;
}

Job decodeJob(const std::string& bytes)
{
    std::size_t at = 0;
    Job job;
    job.kind = static_cast<Job::Kind>(readU64(bytes, at));
    job.check = readU64(bytes, at) != 0;
    job.threads = readU64(bytes, at) != 0;
    const uint64_t n = readU64(bytes, at);
    for (uint64_t i = 0; i < n; ++i)
        job.pieces.push_back(readPiece(bytes, at));
    job.revolve.resize(readU64(bytes, at));
    for (std::vector<int>& faces : job.revolve) {
        faces.resize(readU64(bytes, at));
        for (int& k : faces)
            k = int(readU64(bytes, at));
    }
    return job;
}

std::string encode(const JobResult& result)
{
    std::string bytes;
    writeU64(bytes, uint64_t(result.failure));
    writeText(bytes, result.message);
    writeU64(bytes, result.code);
    if (result.failure == JobResult::Failure::None)
        writePiece(bytes, result.piece);
    return bytes;
}

JobResult decodeResult(const std::string& bytes)
{
    std::size_t at = 0;
    JobResult r;
    r.failure = static_cast<JobResult::Failure>(readU64(bytes, at));
    r.message = readText(bytes, at);
    r.code = uint32_t(readU64(bytes, at));
    if (r.failure == JobResult::Failure::None)
        r.piece = readPiece(bytes, at);
    return r;
}

} // namespace acad::geom
